import type { LanguageTable } from "../../shell/languages";

export interface LightsOutStrings {
  title: string;
  instruction: string;
  moves: string;
  lights: string;
  newPuzzle: string;
  reset: string;
  won: string;
  cell: string;
}

export const LIGHTS_OUT_STRINGS: LanguageTable<LightsOutStrings> = {
  de: {
    title: "Lights Out",
    instruction:
      "Schalte alle Lichter aus. Ein Klick wechselt das Feld und seine direkten Nachbarn.",
    moves: "Züge",
    lights: "Lichter",
    newPuzzle: "Neues Rätsel",
    reset: "Zurücksetzen",
    won: "Alle Lichter sind aus.",
    cell: "Licht",
  },
  en: {
    title: "Lights Out",
    instruction: "Turn off every light. A click toggles the cell and its direct neighbours.",
    moves: "Moves",
    lights: "Lights",
    newPuzzle: "New puzzle",
    reset: "Reset",
    won: "Every light is off.",
    cell: "Light",
  },
  fr: {
    title: "Lights Out",
    instruction: "Éteins toutes les lumières. Un clic inverse la case et ses voisines directes.",
    moves: "Coups",
    lights: "Lumières",
    newPuzzle: "Nouvelle énigme",
    reset: "Réinitialiser",
    won: "Toutes les lumières sont éteintes.",
    cell: "Lumière",
  },
  es: {
    title: "Lights Out",
    instruction: "Apaga todas las luces. Un clic cambia la casilla y sus vecinas directas.",
    moves: "Jugadas",
    lights: "Luces",
    newPuzzle: "Nuevo acertijo",
    reset: "Reiniciar",
    won: "Todas las luces están apagadas.",
    cell: "Luz",
  },
  it: {
    title: "Lights Out",
    instruction: "Spegni tutte le luci. Un clic cambia la casella e le sue vicine dirette.",
    moves: "Mosse",
    lights: "Luci",
    newPuzzle: "Nuovo enigma",
    reset: "Ripristina",
    won: "Tutte le luci sono spente.",
    cell: "Luce",
  },
  pl: {
    title: "Lights Out",
    instruction: "Zgaś wszystkie światła. Kliknięcie przełącza pole i jego bezpośrednich sąsiadów.",
    moves: "Ruchy",
    lights: "Światła",
    newPuzzle: "Nowa zagadka",
    reset: "Od nowa",
    won: "Wszystkie światła są zgaszone.",
    cell: "Światło",
  },
  nl: {
    title: "Lights Out",
    instruction: "Doe alle lichten uit. Een klik schakelt het vakje en zijn directe buren om.",
    moves: "Zetten",
    lights: "Lichten",
    newPuzzle: "Nieuwe puzzel",
    reset: "Opnieuw",
    won: "Alle lichten zijn uit.",
    cell: "Licht",
  },
};
