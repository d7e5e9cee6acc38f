import type { ChatScreenTexts } from "../screen-text-keys";

// The chat screen's own texts in Dutch.
export const CHAT_SCREEN_TEXTS_NL: ChatScreenTexts = {
  freePlaceholder: "Bericht aan de AI … (Enter om te verzenden)",
  freeChatLabel: "Vrije chat",
  freeChatSubtitle: "Direct gesprek met de lokale AI",
  generateReply: "Antwoord genereren",
  freeChatEmpty: "Begin een gewoon gesprek, stel een vraag of werk samen aan een tekst.",
  senderRegion: "Afzender en vaste chatacties",
  rephrase: "✨ Herformuleren",
  edit: "Editieren",
  regenerate: "Regenerate",
  authorNote: "Autoren-Notiz",
  speak: "TTS",
  insertHere: "✍️ Spielernachricht einfügen",
  quickBranch: "Vanaf hier een nieuwe tak maken",
  delete: "Verwijderen",
  deleteFromHere: "Vanaf hier verwijderen",
  saveClose: "Opslaan & sluiten",
  cancel: "Annuleren",
  storyMenu: "Verhaal",
  outputMenu: "Uitvoer",
  moreMenu: "Meer",
  toolsMenu: "Gereedschap",
};
