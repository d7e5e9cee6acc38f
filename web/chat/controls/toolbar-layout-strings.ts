import { textsOnFirstUse } from "../../shell/i18n";
import type { ToolbarLayoutStrings } from "./toolbar-layout-string-keys";

// Texts of the tool bar and its six designs. German and English are part of the first screen's
// code; each other language is a chunk of its own that loads before the page shows it.

const de: ToolbarLayoutStrings = {
  settingsTitle: "Design der Werkzeugleiste",
  settingsHint:
    "Die Auswahl ordnet nur die zusätzlichen Werkzeuge. Antwort, Einfügen und KI Starten/Stoppen bleiben fest in der Nachricht-von-Leiste. „Klassisch“ ist die Standardeinstellung.",
  toolbarLabel: "Werkzeugleiste",
  groupActions: "Hauptaktionen",
  groupStory: "Szene & Handlung",
  groupOutput: "Ausgabe",
  groupApp: "App & System",
  more: "☰ Mehr",
  less: "✕ Weniger",
  shortForce: "Antworten",
  shortInsert: "Einfügen",
  shortScene: "Szenerie",
  shortImage: "Bild",
  shortStoryline: "Handlung",
  shortBook: "Buch",
  shortTheater: "Theater",
  shortGames: "Spiele",
  shortHelp: "Hilfe",
  shortStop: "Stopp",
  shortStart: "Start",
  shortParameters: "Parameter",
  shortSettings: "Einstellungen",
  layouts: {
    classic: {
      name: "Klassisch",
      description:
        "Die bisherige ZANTO-Werkzeugleiste; alle Werkzeuge folgen nacheinander und brechen um.",
    },
    grouped: {
      name: "Gruppiert",
      description:
        "Alle Werkzeuge sichtbar, geordnet nach Hauptaktionen, Handlung, Ausgabe und App.",
    },
    categories: {
      name: "Kategorien",
      description:
        "Hauptaktionen bleiben sichtbar; weitere Werkzeuge erscheinen in der gewählten Kategorie.",
    },
    focus: {
      name: "Fokus",
      description:
        "Häufige Aktionen liegen direkt bereit; seltener genutzte Werkzeuge hinter „Mehr“.",
    },
    icons: {
      name: "Symbolraster",
      description: "Ein kompaktes, gleichmäßiges Raster mit Symbolen und kurzen Beschriftungen.",
    },
    composer: {
      name: "Eingabefokus",
      description: "Das Schreiben steht vorn; zusätzliche Werkzeuge öffnen sich nur bei Bedarf.",
    },
  },
};

const en: ToolbarLayoutStrings = {
  settingsTitle: "Toolbar design",
  settingsHint:
    "This arranges only the additional tools. Reply, Insert, and Start/Stop AI remain fixed in the message-from bar. Classic is the default.",
  toolbarLabel: "Toolbar",
  groupActions: "Main actions",
  groupStory: "Scene & story",
  groupOutput: "Output",
  groupApp: "App & system",
  more: "☰ More",
  less: "✕ Less",
  shortForce: "Reply",
  shortInsert: "Insert",
  shortScene: "Scene",
  shortImage: "Image",
  shortStoryline: "Story",
  shortBook: "Book",
  shortTheater: "Theater",
  shortGames: "Games",
  shortHelp: "Help",
  shortStop: "Stop",
  shortStart: "Start",
  shortParameters: "Parameters",
  shortSettings: "Settings",
  layouts: {
    classic: {
      name: "Classic",
      description: "The previous ZANTO toolbar; all tools wrap in sequence.",
    },
    grouped: {
      name: "Grouped",
      description: "All tools visible and ordered by main actions, story, output, and app.",
    },
    categories: {
      name: "Categories",
      description: "Main actions stay visible; other tools appear in the selected category.",
    },
    focus: {
      name: "Focus",
      description: "Frequent actions are direct; less-used tools are behind More.",
    },
    icons: {
      name: "Icon grid",
      description: "A compact uniform grid with icons and short labels.",
    },
    composer: {
      name: "Input focus",
      description: "Writing actions lead; additional tools open only when needed.",
    },
  },
};

const TOOLBAR_LAYOUT_TEXTS = textsOnFirstUse<ToolbarLayoutStrings>(
  { de, en },
  {
    fr: () =>
      import("./toolbar-layout-languages/fr").then((texts) => texts.TOOLBAR_LAYOUT_STRINGS_FR),
    es: () =>
      import("./toolbar-layout-languages/es").then((texts) => texts.TOOLBAR_LAYOUT_STRINGS_ES),
    it: () =>
      import("./toolbar-layout-languages/it").then((texts) => texts.TOOLBAR_LAYOUT_STRINGS_IT),
    pl: () =>
      import("./toolbar-layout-languages/pl").then((texts) => texts.TOOLBAR_LAYOUT_STRINGS_PL),
    nl: () =>
      import("./toolbar-layout-languages/nl").then((texts) => texts.TOOLBAR_LAYOUT_STRINGS_NL),
  },
);

/** The tool bar's texts of the languages loaded so far. */
export const TOOLBAR_LAYOUT_STRINGS = TOOLBAR_LAYOUT_TEXTS.table;

/** Loads a language's tool bar texts; false when they did not load. */
export const loadToolbarLayoutStrings = TOOLBAR_LAYOUT_TEXTS.load;
