import type { ToolbarLayoutStrings } from "../toolbar-layout-string-keys";

// The tool bar's texts in Dutch.
export const TOOLBAR_LAYOUT_STRINGS_NL: ToolbarLayoutStrings = {
  settingsTitle: "Ontwerp van de werkbalk",
  settingsHint:
    "Deze keuze ordent alleen de extra hulpmiddelen. Antwoorden, Invoegen en AI starten/stoppen blijven vast in de balk ‘Bericht van’. ‘Klassiek’ is de standaardinstelling.",
  toolbarLabel: "Werkbalk",
  groupActions: "Hoofdacties",
  groupStory: "Scène en verhaal",
  groupOutput: "Uitvoer",
  groupApp: "App en systeem",
  more: "☰ Meer",
  less: "✕ Minder",
  shortForce: "Antwoorden",
  shortInsert: "Invoegen",
  shortScene: "Decor",
  shortImage: "Afbeelding",
  shortStoryline: "Verhaal",
  shortBook: "Boek",
  shortTheater: "Theater",
  shortGames: "Spellen",
  shortHelp: "Hulp",
  shortStop: "Stoppen",
  shortStart: "Starten",
  shortParameters: "Parameters",
  shortSettings: "Instellingen",
  layouts: {
    classic: {
      name: "Klassiek",
      description: "De vertrouwde werkbalk van ZANTO; alle hulpmiddelen lopen achter elkaar door.",
    },
    grouped: {
      name: "Gegroepeerd",
      description:
        "Alle hulpmiddelen zichtbaar, geordend naar hoofdacties, verhaal, uitvoer en app.",
    },
    categories: {
      name: "Categorieën",
      description:
        "Hoofdacties blijven zichtbaar; andere hulpmiddelen verschijnen in de gekozen categorie.",
    },
    focus: {
      name: "Focus",
      description:
        "Veelgebruikte acties direct; minder gebruikte hulpmiddelen zitten achter ‘Meer’.",
    },
    icons: {
      name: "Pictogrammenraster",
      description: "Een compact, gelijkmatig raster met pictogrammen en korte labels.",
    },
    composer: {
      name: "Invoerfocus",
      description: "Schrijven staat voorop; extra hulpmiddelen openen alleen wanneer nodig.",
    },
  },
};
