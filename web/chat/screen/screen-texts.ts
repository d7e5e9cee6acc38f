import { textsOnFirstUse } from "../../shell/i18n";
import { pick } from "../../shell/languages";
import type { ChatScreenTexts } from "./screen-text-keys";

// Texts of the chat screen that the shell's base table does not hold: the free chat's composer, the
// region labels, the message buttons' titles and the message editor. German and English are part of
// the first screen's code; each other language is a chunk of its own that loads before the page
// shows it.

const de: ChatScreenTexts = {
  freePlaceholder: "Nachricht an die KI … (Enter zum Senden)",
  freeChatLabel: "Freier Chat",
  freeChatSubtitle: "Direkte Unterhaltung mit der lokalen KI",
  generateReply: "Antwort erzeugen",
  freeChatEmpty:
    "Beginne eine normale Unterhaltung, stelle eine Frage oder arbeite gemeinsam an einem Text.",
  senderRegion: "Absender und ständige Chataktionen",
  rephrase: "✨ Neu formulieren",
  edit: "Editieren",
  regenerate: "Regenerate",
  authorNote: "Autoren-Notiz",
  speak: "TTS",
  insertHere: "✍️ Spielernachricht einfügen",
  quickBranch: "Ab hier neuen Zweig erstellen",
  delete: "Löschen",
  deleteFromHere: "Ab hier löschen",
  saveClose: "Speichern & Schließen",
  cancel: "Abbrechen",
  storyMenu: "Handlung",
  outputMenu: "Ausgabe",
  moreMenu: "Mehr",
  toolsMenu: "Werkzeuge",
};

const en: ChatScreenTexts = {
  freePlaceholder: "Message the AI … (Enter to send)",
  freeChatLabel: "Free Chat",
  freeChatSubtitle: "Direct conversation with the local AI",
  generateReply: "Generate reply",
  freeChatEmpty: "Start a normal conversation, ask a question, or work on a text together.",
  senderRegion: "Sender and persistent chat actions",
  rephrase: "✨ Rephrase",
  edit: "Editieren",
  regenerate: "Regenerate",
  authorNote: "Autoren-Notiz",
  speak: "TTS",
  insertHere: "✍️ Spielernachricht einfügen",
  quickBranch: "Create a new branch from here",
  delete: "Delete",
  deleteFromHere: "Delete from here",
  saveClose: "Save & Close",
  cancel: "Cancel",
  storyMenu: "Story",
  outputMenu: "Output",
  moreMenu: "More",
  toolsMenu: "Tools",
};

const CHAT_SCREEN_LANGUAGE_TEXTS = textsOnFirstUse<ChatScreenTexts>(
  { de, en },
  {
    fr: () => import("./screen-text-languages/fr").then((texts) => texts.CHAT_SCREEN_TEXTS_FR),
    es: () => import("./screen-text-languages/es").then((texts) => texts.CHAT_SCREEN_TEXTS_ES),
    it: () => import("./screen-text-languages/it").then((texts) => texts.CHAT_SCREEN_TEXTS_IT),
    pl: () => import("./screen-text-languages/pl").then((texts) => texts.CHAT_SCREEN_TEXTS_PL),
    nl: () => import("./screen-text-languages/nl").then((texts) => texts.CHAT_SCREEN_TEXTS_NL),
  },
);

/** The chat screen's own texts of the languages loaded so far. */
const CHAT_SCREEN_TEXTS = CHAT_SCREEN_LANGUAGE_TEXTS.table;

/** Loads a language's chat screen texts; false when they did not load. */
export const loadChatScreenTexts = CHAT_SCREEN_LANGUAGE_TEXTS.load;

export function chatScreenTexts(language: string): ChatScreenTexts {
  return pick(CHAT_SCREEN_TEXTS, language);
}
