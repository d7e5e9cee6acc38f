import type { LanguageTable } from "../../shell/languages";

export interface Game2048Strings {
  title: string;
  instruction: string;
  score: string;
  newGame: string;
  won: string;
  lost: string;
  up: string;
  down: string;
  left: string;
  right: string;
}

export const GAME_2048_STRINGS: LanguageTable<Game2048Strings> = {
  de: {
    title: "2048",
    instruction: "Verschiebe alle Kacheln. Gleiche Zahlen verschmelzen; erreiche 2048.",
    score: "Punkte",
    newGame: "Neues Spiel",
    won: "2048 erreicht.",
    lost: "Keine Züge mehr möglich.",
    up: "Oben",
    down: "Unten",
    left: "Links",
    right: "Rechts",
  },
  en: {
    title: "2048",
    instruction: "Slide every tile. Equal numbers merge; reach 2048.",
    score: "Score",
    newGame: "New game",
    won: "You reached 2048.",
    lost: "No moves remain.",
    up: "Up",
    down: "Down",
    left: "Left",
    right: "Right",
  },
  fr: {
    title: "2048",
    instruction: "Fais glisser toutes les tuiles. Les nombres égaux fusionnent ; atteins 2048.",
    score: "Points",
    newGame: "Nouvelle partie",
    won: "2048 atteint.",
    lost: "Plus aucun coup possible.",
    up: "Haut",
    down: "Bas",
    left: "Gauche",
    right: "Droite",
  },
  es: {
    title: "2048",
    instruction: "Desliza todas las fichas. Los números iguales se fusionan; alcanza 2048.",
    score: "Puntos",
    newGame: "Nueva partida",
    won: "Has alcanzado 2048.",
    lost: "No quedan jugadas.",
    up: "Arriba",
    down: "Abajo",
    left: "Izquierda",
    right: "Derecha",
  },
  it: {
    title: "2048",
    instruction: "Fai scorrere tutte le tessere. I numeri uguali si uniscono; raggiungi 2048.",
    score: "Punti",
    newGame: "Nuova partita",
    won: "Hai raggiunto 2048.",
    lost: "Nessuna mossa possibile.",
    up: "Su",
    down: "Giù",
    left: "Sinistra",
    right: "Destra",
  },
  pl: {
    title: "2048",
    instruction: "Przesuwaj wszystkie kafelki. Równe liczby się łączą; zdobądź 2048.",
    score: "Punkty",
    newGame: "Nowa gra",
    won: "Osiągnięto 2048.",
    lost: "Brak możliwych ruchów.",
    up: "Góra",
    down: "Dół",
    left: "Lewo",
    right: "Prawo",
  },
  nl: {
    title: "2048",
    instruction: "Schuif alle tegels. Gelijke getallen smelten samen; bereik 2048.",
    score: "Punten",
    newGame: "Nieuw spel",
    won: "2048 bereikt.",
    lost: "Geen zetten meer mogelijk.",
    up: "Omhoog",
    down: "Omlaag",
    left: "Links",
    right: "Rechts",
  },
};
