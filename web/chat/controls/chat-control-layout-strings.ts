import { textsOnFirstUse } from "../../shell/i18n";
import type { ChatControlLayoutStrings } from "./chat-control-layout-string-keys";

// Texts of the four chat control layouts. German and English are part of the first screen's
// code; each other language is a chunk of its own that loads before the page shows it.

const de: ChatControlLayoutStrings = {
  settingsTitle: "Layout des Chat-Bedienbereichs",
  settingsHint:
    "Klassisch behält die bisherige Oberfläche bei. Die drei kompakten Varianten sparen besonders auf 16:9-Laptops sichtbare Chathöhe.",
  classicToolbarHint: "Das Werkzeugleisten-Design unten gilt nur für das klassische Bedienlayout.",
  aiStatus: "KI-Status",
  lore: "Lore",
  tools: "Werkzeuge",
  layouts: {
    classic: {
      name: "Klassisch (Standard)",
      description:
        "Das bestehende ZANTO-Design mit getrennten Zeilen für Lore, Status, Werkzeugleiste und Absender.",
    },
    single: {
      name: "Kompakte Einzelleiste",
      description:
        "Absender, Hauptaktionen und drei Werkzeugmenüs in einer schmalen, dauerhaft sichtbaren Leiste.",
    },
    double: {
      name: "Kompakt zweizeilig",
      description:
        "Status und Hauptaktionen oben; Eingabe und ein gemeinsames Werkzeugmenü darunter.",
    },
    minimal: {
      name: "Minimal mit Werkzeugmenü",
      description:
        "Maximaler Platz für den Chat; nur Status-Chips, Eingabe und Hauptaktionen bleiben sichtbar.",
    },
  },
};

const en: ChatControlLayoutStrings = {
  settingsTitle: "Chat control layout",
  settingsHint:
    "Classic keeps the existing interface. The three compact variants preserve more visible chat height, especially on 16:9 laptops.",
  classicToolbarHint: "The toolbar design below applies only to the Classic control layout.",
  aiStatus: "AI status",
  lore: "Lore",
  tools: "Tools",
  layouts: {
    classic: {
      name: "Classic (default)",
      description:
        "The existing ZANTO design with separate Lore, status, toolbar, and sender rows.",
    },
    single: {
      name: "Compact single bar",
      description: "Sender, primary actions, and three tool menus in one narrow persistent bar.",
    },
    double: {
      name: "Compact two rows",
      description: "Status and primary actions above; input and one shared tool menu below.",
    },
    minimal: {
      name: "Minimal with tool menu",
      description:
        "Maximum chat space; only status chips, input, and primary actions stay visible.",
    },
  },
};

const CHAT_CONTROL_LAYOUT_TEXTS = textsOnFirstUse<ChatControlLayoutStrings>(
  { de, en },
  {
    fr: () =>
      import("./chat-control-layout-languages/fr").then(
        (texts) => texts.CHAT_CONTROL_LAYOUT_STRINGS_FR,
      ),
    es: () =>
      import("./chat-control-layout-languages/es").then(
        (texts) => texts.CHAT_CONTROL_LAYOUT_STRINGS_ES,
      ),
    it: () =>
      import("./chat-control-layout-languages/it").then(
        (texts) => texts.CHAT_CONTROL_LAYOUT_STRINGS_IT,
      ),
    pl: () =>
      import("./chat-control-layout-languages/pl").then(
        (texts) => texts.CHAT_CONTROL_LAYOUT_STRINGS_PL,
      ),
    nl: () =>
      import("./chat-control-layout-languages/nl").then(
        (texts) => texts.CHAT_CONTROL_LAYOUT_STRINGS_NL,
      ),
  },
);

/** The chat control layouts' texts of the languages loaded so far. */
export const CHAT_CONTROL_LAYOUT_STRINGS = CHAT_CONTROL_LAYOUT_TEXTS.table;

/** Loads a language's chat control layout texts; false when they did not load. */
export const loadChatControlLayoutStrings = CHAT_CONTROL_LAYOUT_TEXTS.load;
