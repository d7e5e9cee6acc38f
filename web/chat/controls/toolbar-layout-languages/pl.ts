import type { ToolbarLayoutStrings } from "../toolbar-layout-string-keys";

// The tool bar's texts in Polish.
export const TOOLBAR_LAYOUT_STRINGS_PL: ToolbarLayoutStrings = {
  settingsTitle: "Wygląd paska narzędzi",
  settingsHint:
    "Wybór porządkuje tylko dodatkowe narzędzia. Odpowiedz, Wstaw oraz Start/Stop SI pozostają na stałe na pasku „Wiadomość od”. „Klasyczny” to ustawienie domyślne.",
  toolbarLabel: "Pasek narzędzi",
  groupActions: "Główne akcje",
  groupStory: "Scena i fabuła",
  groupOutput: "Wyjście",
  groupApp: "Aplikacja i system",
  more: "☰ Więcej",
  less: "✕ Mniej",
  shortForce: "Odpowiedz",
  shortInsert: "Wstaw",
  shortScene: "Sceneria",
  shortImage: "Obraz",
  shortStoryline: "Fabuła",
  shortBook: "Księga",
  shortTheater: "Teatr",
  shortGames: "Gry",
  shortHelp: "Pomoc",
  shortStop: "Zatrzymaj",
  shortStart: "Uruchom",
  shortParameters: "Parametry",
  shortSettings: "Ustawienia",
  layouts: {
    classic: {
      name: "Klasyczny",
      description:
        "Dotychczasowy pasek narzędzi ZANTO; wszystkie narzędzia po kolei, z zawijaniem wierszy.",
    },
    grouped: {
      name: "Pogrupowany",
      description:
        "Wszystkie narzędzia widoczne, uporządkowane według głównych akcji, fabuły, wyjścia i aplikacji.",
    },
    categories: {
      name: "Kategorie",
      description:
        "Główne akcje pozostają widoczne; pozostałe narzędzia pojawiają się w wybranej kategorii.",
    },
    focus: {
      name: "Skupienie",
      description: "Częste akcje są pod ręką; rzadziej używane narzędzia kryją się pod „Więcej”.",
    },
    icons: {
      name: "Siatka ikon",
      description: "Zwarta, równa siatka z ikonami i krótkimi etykietami.",
    },
    composer: {
      name: "Nacisk na pisanie",
      description:
        "Pisanie na pierwszym planie; dodatkowe narzędzia otwierają się tylko w razie potrzeby.",
    },
  },
};
