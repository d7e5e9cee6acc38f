import type { ChatScreenTexts } from "../screen-text-keys";

// The chat screen's own texts in Italian.
export const CHAT_SCREEN_TEXTS_IT: ChatScreenTexts = {
  freePlaceholder: "Messaggio all’IA … (Invio per inviare)",
  freeChatLabel: "Chat libera",
  freeChatSubtitle: "Conversazione diretta con l’IA locale",
  generateReply: "Genera risposta",
  freeChatEmpty: "Inizia una normale conversazione, fai una domanda o lavorate insieme a un testo.",
  senderRegion: "Mittente e azioni permanenti della chat",
  rephrase: "✨ Riformula",
  edit: "Editieren",
  regenerate: "Regenerate",
  authorNote: "Autoren-Notiz",
  speak: "TTS",
  insertHere: "✍️ Spielernachricht einfügen",
  quickBranch: "Crea un nuovo ramo da qui",
  delete: "Elimina",
  deleteFromHere: "Elimina da qui",
  saveClose: "Salva e chiudi",
  cancel: "Annulla",
  storyMenu: "Storia",
  outputMenu: "Uscita",
  moreMenu: "Altro",
  toolsMenu: "Strumenti",
};
