import type { ToolbarLayoutStrings } from "../toolbar-layout-string-keys";

// The tool bar's texts in Italian.
export const TOOLBAR_LAYOUT_STRINGS_IT: ToolbarLayoutStrings = {
  settingsTitle: "Stile della barra strumenti",
  settingsHint:
    "La scelta dispone solo gli strumenti aggiuntivi. Rispondi, Inserisci e Avvia/Ferma IA restano fissi nella barra «Messaggio da». «Classico» è l’impostazione predefinita.",
  toolbarLabel: "Barra strumenti",
  groupActions: "Azioni principali",
  groupStory: "Scena e storia",
  groupOutput: "Output",
  groupApp: "App e sistema",
  more: "☰ Altro",
  less: "✕ Meno",
  shortForce: "Rispondi",
  shortInsert: "Inserisci",
  shortScene: "Scenario",
  shortImage: "Immagine",
  shortStoryline: "Storia",
  shortBook: "Libro",
  shortTheater: "Teatro",
  shortGames: "Giochi",
  shortHelp: "Aiuto",
  shortStop: "Ferma",
  shortStart: "Avvia",
  shortParameters: "Parametri",
  shortSettings: "Impostazioni",
  layouts: {
    classic: {
      name: "Classico",
      description:
        "La consueta barra strumenti di ZANTO; tutti gli strumenti si susseguono andando a capo.",
    },
    grouped: {
      name: "Raggruppato",
      description:
        "Tutti gli strumenti visibili, ordinati per azioni principali, storia, output e app.",
    },
    categories: {
      name: "Categorie",
      description:
        "Le azioni principali restano visibili; gli altri strumenti compaiono nella categoria scelta.",
    },
    focus: {
      name: "Focus",
      description:
        "Le azioni frequenti sono dirette; gli strumenti meno usati stanno dietro «Altro».",
    },
    icons: {
      name: "Griglia di icone",
      description: "Una griglia compatta e uniforme con icone ed etichette brevi.",
    },
    composer: {
      name: "Focus sulla scrittura",
      description:
        "La scrittura viene prima; gli strumenti aggiuntivi si aprono solo quando servono.",
    },
  },
};
