import type { Language } from "../../shell/languages";

export interface SnakeStrings {
  title: string;
  instruction: string;
  score: string;
  highScores: string;
  noScores: string;
  start: string;
  newGame: string;
  pause: string;
  resume: string;
  lost: string;
  won: string;
  up: string;
  down: string;
  left: string;
  right: string;
  points: string;
}

export const SNAKE_STRINGS: Record<Language, SnakeStrings> = {
  de: {
    title: "Snake",
    instruction:
      "Sammle Futter, ohne Wand oder Körper zu berühren. Pfeile/WASD steuern, Leertaste pausiert.",
    score: "Punkte",
    highScores: "Bestenliste",
    noScores: "Noch keine Einträge.",
    start: "Spiel starten",
    newGame: "Neues Spiel",
    pause: "Pause",
    resume: "Weiter",
    lost: "Spiel beendet",
    won: "Feld gefüllt!",
    up: "Nach oben",
    down: "Nach unten",
    left: "Nach links",
    right: "Nach rechts",
    points: "Pkt.",
  },
  en: {
    title: "Snake",
    instruction: "Eat food without touching a wall or your tail. Arrows/WASD steer, Space pauses.",
    score: "Score",
    highScores: "High scores",
    noScores: "No entries yet.",
    start: "Start game",
    newGame: "New game",
    pause: "Pause",
    resume: "Resume",
    lost: "Game over",
    won: "Board filled!",
    up: "Move up",
    down: "Move down",
    left: "Move left",
    right: "Move right",
    points: "pts",
  },
  fr: {
    title: "Snake",
    instruction:
      "Mange sans toucher un mur ni ta queue. Flèches/WASD pour diriger, Espace met en pause.",
    score: "Points",
    highScores: "Meilleurs scores",
    noScores: "Aucune entrée pour l’instant.",
    start: "Commencer",
    newGame: "Nouvelle partie",
    pause: "Pause",
    resume: "Reprendre",
    lost: "Partie terminée",
    won: "Plateau rempli !",
    up: "Vers le haut",
    down: "Vers le bas",
    left: "Vers la gauche",
    right: "Vers la droite",
    points: "pts",
  },
  es: {
    title: "Snake",
    instruction: "Come sin tocar una pared ni tu cola. Flechas/WASD dirigen, Espacio pausa.",
    score: "Puntos",
    highScores: "Mejores puntuaciones",
    noScores: "Aún no hay entradas.",
    start: "Empezar partida",
    newGame: "Nueva partida",
    pause: "Pausa",
    resume: "Continuar",
    lost: "Fin de la partida",
    won: "¡Tablero lleno!",
    up: "Hacia arriba",
    down: "Hacia abajo",
    left: "A la izquierda",
    right: "A la derecha",
    points: "pts",
  },
  it: {
    title: "Snake",
    instruction:
      "Mangia senza toccare un muro o la tua coda. Frecce/WASD guidano, Spazio mette in pausa.",
    score: "Punti",
    highScores: "Classifica",
    noScores: "Ancora nessuna voce.",
    start: "Inizia partita",
    newGame: "Nuova partita",
    pause: "Pausa",
    resume: "Riprendi",
    lost: "Partita finita",
    won: "Campo pieno!",
    up: "Su",
    down: "Giù",
    left: "A sinistra",
    right: "A destra",
    points: "pt.",
  },
  pl: {
    title: "Snake",
    instruction:
      "Zbieraj jedzenie, nie dotykając ściany ani ogona. Strzałki/WASD sterują, spacja pauzuje.",
    score: "Punkty",
    highScores: "Najlepsze wyniki",
    noScores: "Brak wpisów.",
    start: "Rozpocznij grę",
    newGame: "Nowa gra",
    pause: "Pauza",
    resume: "Dalej",
    lost: "Koniec gry",
    won: "Plansza pełna!",
    up: "W górę",
    down: "W dół",
    left: "W lewo",
    right: "W prawo",
    points: "pkt",
  },
  nl: {
    title: "Snake",
    instruction:
      "Eet voer zonder een muur of je staart te raken. Pijlen/WASD sturen, spatie pauzeert.",
    score: "Punten",
    highScores: "Topscores",
    noScores: "Nog geen inzendingen.",
    start: "Spel starten",
    newGame: "Nieuw spel",
    pause: "Pauze",
    resume: "Verder",
    lost: "Spel voorbij",
    won: "Bord vol!",
    up: "Omhoog",
    down: "Omlaag",
    left: "Naar links",
    right: "Naar rechts",
    points: "pnt",
  },
};
