import type { ChatScreenTexts } from "../screen-text-keys";

// The chat screen's own texts in Polish.
export const CHAT_SCREEN_TEXTS_PL: ChatScreenTexts = {
  freePlaceholder: "Wiadomość do SI … (Enter, aby wysłać)",
  freeChatLabel: "Wolny czat",
  freeChatSubtitle: "Bezpośrednia rozmowa z lokalną SI",
  generateReply: "Wygeneruj odpowiedź",
  freeChatEmpty: "Zacznij zwykłą rozmowę, zadaj pytanie albo pracujcie razem nad tekstem.",
  senderRegion: "Nadawca i stałe akcje czatu",
  rephrase: "✨ Przeformułuj",
  edit: "Editieren",
  regenerate: "Regenerate",
  authorNote: "Autoren-Notiz",
  speak: "TTS",
  insertHere: "✍️ Spielernachricht einfügen",
  quickBranch: "Utwórz nową gałąź od tego miejsca",
  delete: "Usuń",
  deleteFromHere: "Usuń od tego miejsca",
  saveClose: "Zapisz i zamknij",
  cancel: "Anuluj",
  storyMenu: "Fabuła",
  outputMenu: "Wyjście",
  moreMenu: "Więcej",
  toolsMenu: "Narzędzia",
};
