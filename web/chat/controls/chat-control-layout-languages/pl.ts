import type { ChatControlLayoutStrings } from "../chat-control-layout-string-keys";

// The chat control layouts' texts in Polish.
export const CHAT_CONTROL_LAYOUT_STRINGS_PL: ChatControlLayoutStrings = {
  settingsTitle: "Układ panelu sterowania czatu",
  settingsHint:
    "Klasyczny zachowuje dotychczasowy interfejs. Trzy warianty kompaktowe zostawiają czatowi więcej widocznej wysokości, zwłaszcza na laptopach 16:9.",
  classicToolbarHint: "Poniższy wygląd paska narzędzi dotyczy tylko klasycznego układu.",
  aiStatus: "Stan SI",
  lore: "Lore",
  tools: "Narzędzia",
  layouts: {
    classic: {
      name: "Klasyczny (domyślny)",
      description:
        "Obecny wygląd ZANTO z osobnymi wierszami na lore, stan, pasek narzędzi i nadawcę.",
    },
    single: {
      name: "Kompaktowy pojedynczy pasek",
      description:
        "Nadawca, główne akcje i trzy menu narzędzi na jednym wąskim, stale widocznym pasku.",
    },
    double: {
      name: "Kompaktowy w dwóch wierszach",
      description: "Stan i główne akcje u góry; pole wpisywania i wspólne menu narzędzi poniżej.",
    },
    minimal: {
      name: "Minimalny z menu narzędzi",
      description:
        "Maksimum miejsca na czat; widoczne zostają tylko znaczniki stanu, pole wpisywania i główne akcje.",
    },
  },
};
