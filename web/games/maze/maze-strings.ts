import type { Language } from "../../shell/languages";
import { MAZE_GAME_TITLE } from "../frame/frame-strings";

export interface MazeStrings {
  title: string;
  instruction: string;
  score: string;
  level: string;
  lives: string;
  pellets: string;
  highScores: string;
  noScores: string;
  start: string;
  next: string;
  again: string;
  pause: string;
  resume: string;
  cleared: string;
  lost: string;
  up: string;
  down: string;
  left: string;
  right: string;
  power: string;
}

export const MAZE_STRINGS: Record<Language, MazeStrings> = {
  de: {
    title: MAZE_GAME_TITLE,
    instruction:
      "Friss alle Punkte im Labyrinth. Pfeile oder WASD steuern, Leertaste pausiert. Große Punkte machen die Geister kurz verwundbar.",
    score: "Punkte",
    level: "Level",
    lives: "Leben",
    pellets: "Punkte übrig",
    highScores: "Bestenliste",
    noScores: "Noch keine Einträge.",
    start: "Spiel starten",
    next: "Nächstes Level",
    again: "Neues Spiel",
    pause: "Pause",
    resume: "Weiter",
    cleared: "Labyrinth geschafft!",
    lost: "Spiel beendet",
    up: "Nach oben",
    down: "Nach unten",
    left: "Nach links",
    right: "Nach rechts",
    power: "Geister verwundbar",
  },
  en: {
    title: MAZE_GAME_TITLE,
    instruction:
      "Eat all dots in the maze. Arrows or WASD steer; Space pauses. Power pellets let you eat ghosts briefly.",
    score: "Score",
    level: "Level",
    lives: "Lives",
    pellets: "Dots left",
    highScores: "High scores",
    noScores: "No entries yet.",
    start: "Start game",
    next: "Next level",
    again: "New game",
    pause: "Pause",
    resume: "Resume",
    cleared: "Maze cleared!",
    lost: "Game over",
    up: "Up",
    down: "Down",
    left: "Left",
    right: "Right",
    power: "Ghosts vulnerable",
  },
  fr: {
    title: MAZE_GAME_TITLE,
    instruction:
      "Mange tous les points du labyrinthe. Flèches ou WASD pour diriger ; Espace met en pause. Les grosses pastilles rendent les fantômes brièvement vulnérables.",
    score: "Points",
    level: "Niveau",
    lives: "Vies",
    pellets: "Points restants",
    highScores: "Meilleurs scores",
    noScores: "Aucune entrée pour l’instant.",
    start: "Commencer",
    next: "Niveau suivant",
    again: "Nouvelle partie",
    pause: "Pause",
    resume: "Reprendre",
    cleared: "Labyrinthe terminé !",
    lost: "Partie terminée",
    up: "Haut",
    down: "Bas",
    left: "Gauche",
    right: "Droite",
    power: "Fantômes vulnérables",
  },
  es: {
    title: MAZE_GAME_TITLE,
    instruction:
      "Cómete todos los puntos del laberinto. Flechas o WASD dirigen; Espacio pausa. Las píldoras grandes vuelven vulnerables a los fantasmas un momento.",
    score: "Puntos",
    level: "Nivel",
    lives: "Vidas",
    pellets: "Puntos restantes",
    highScores: "Mejores puntuaciones",
    noScores: "Aún no hay entradas.",
    start: "Empezar partida",
    next: "Siguiente nivel",
    again: "Nueva partida",
    pause: "Pausa",
    resume: "Continuar",
    cleared: "¡Laberinto superado!",
    lost: "Fin de la partida",
    up: "Arriba",
    down: "Abajo",
    left: "Izquierda",
    right: "Derecha",
    power: "Fantasmas vulnerables",
  },
  it: {
    title: MAZE_GAME_TITLE,
    instruction:
      "Mangia tutti i puntini del labirinto. Frecce o WASD guidano; Spazio mette in pausa. Le pillole grandi rendono i fantasmi vulnerabili per poco.",
    score: "Punti",
    level: "Livello",
    lives: "Vite",
    pellets: "Puntini rimasti",
    highScores: "Classifica",
    noScores: "Ancora nessuna voce.",
    start: "Inizia partita",
    next: "Livello successivo",
    again: "Nuova partita",
    pause: "Pausa",
    resume: "Riprendi",
    cleared: "Labirinto completato!",
    lost: "Partita finita",
    up: "Su",
    down: "Giù",
    left: "Sinistra",
    right: "Destra",
    power: "Fantasmi vulnerabili",
  },
  pl: {
    title: MAZE_GAME_TITLE,
    instruction:
      "Zjedz wszystkie kropki w labiryncie. Strzałki lub WASD sterują; spacja pauzuje. Duże kropki na chwilę osłabiają duchy.",
    score: "Punkty",
    level: "Poziom",
    lives: "Życia",
    pellets: "Pozostałe kropki",
    highScores: "Najlepsze wyniki",
    noScores: "Brak wpisów.",
    start: "Rozpocznij grę",
    next: "Następny poziom",
    again: "Nowa gra",
    pause: "Pauza",
    resume: "Dalej",
    cleared: "Labirynt ukończony!",
    lost: "Koniec gry",
    up: "W górę",
    down: "W dół",
    left: "W lewo",
    right: "W prawo",
    power: "Duchy bezbronne",
  },
  nl: {
    title: MAZE_GAME_TITLE,
    instruction:
      "Eet alle stippen in het doolhof. Pijlen of WASD sturen; spatie pauzeert. Grote stippen maken de spoken even kwetsbaar.",
    score: "Punten",
    level: "Level",
    lives: "Levens",
    pellets: "Stippen over",
    highScores: "Topscores",
    noScores: "Nog geen inzendingen.",
    start: "Spel starten",
    next: "Volgend level",
    again: "Nieuw spel",
    pause: "Pauze",
    resume: "Verder",
    cleared: "Doolhof gehaald!",
    lost: "Spel voorbij",
    up: "Omhoog",
    down: "Omlaag",
    left: "Links",
    right: "Rechts",
    power: "Spoken kwetsbaar",
  },
};
