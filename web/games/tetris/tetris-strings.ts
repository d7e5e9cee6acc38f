import type { Language } from "../../shell/languages";

export interface TetrisStrings {
  title: string;
  instruction: string;
  score: string;
  lines: string;
  level: string;
  next: string;
  highScores: string;
  noScores: string;
  start: string;
  newGame: string;
  pause: string;
  resume: string;
  gameOver: string;
  clockwise: string;
  counterClockwise: string;
  rotationDirection: string;
  left: string;
  right: string;
  down: string;
  rotate: string;
  hardDrop: string;
  points: string;
  lineShort: string;
}

export const TETRIS_STRINGS: Record<Language, TetrisStrings> = {
  de: {
    title: "Tetris",
    instruction:
      "Ordne fallende Steine zu Reihen. Pfeile/WASD bewegen, Leertaste setzt sofort; der kleine Drehknopf wählt links oder rechts.",
    score: "Punkte",
    lines: "Linien",
    level: "Stufe",
    next: "Nächster Stein",
    highScores: "Bestenliste",
    noScores: "Noch keine Einträge.",
    start: "Spiel starten",
    newGame: "Neues Spiel",
    pause: "Pause",
    resume: "Weiter",
    gameOver: "Spiel beendet",
    clockwise: "Rechtsdrehung",
    counterClockwise: "Linksdrehung",
    rotationDirection: "Drehrichtung",
    left: "Nach links",
    right: "Nach rechts",
    down: "Schneller abwärts",
    rotate: "Drehen",
    hardDrop: "Sofort ablegen",
    points: "Pkt.",
    lineShort: "L.",
  },
  en: {
    title: "Tetris",
    instruction:
      "Arrange falling pieces into rows. Arrows/WASD move, Space drops; the small rotation button selects left or right.",
    score: "Score",
    lines: "Lines",
    level: "Level",
    next: "Next piece",
    highScores: "High scores",
    noScores: "No entries yet.",
    start: "Start game",
    newGame: "New game",
    pause: "Pause",
    resume: "Resume",
    gameOver: "Game over",
    clockwise: "Clockwise",
    counterClockwise: "Counter-clockwise",
    rotationDirection: "Rotation direction",
    left: "Move left",
    right: "Move right",
    down: "Soft drop",
    rotate: "Rotate",
    hardDrop: "Hard drop",
    points: "pts",
    lineShort: "L.",
  },
  fr: {
    title: "Tetris",
    instruction:
      "Assemble les pièces qui tombent en lignes. Flèches/WASD pour bouger, Espace pour poser ; le petit bouton de rotation choisit gauche ou droite.",
    score: "Points",
    lines: "Lignes",
    level: "Niveau",
    next: "Pièce suivante",
    highScores: "Meilleurs scores",
    noScores: "Aucune entrée pour l’instant.",
    start: "Commencer",
    newGame: "Nouvelle partie",
    pause: "Pause",
    resume: "Reprendre",
    gameOver: "Partie terminée",
    clockwise: "Sens horaire",
    counterClockwise: "Sens antihoraire",
    rotationDirection: "Sens de rotation",
    left: "Vers la gauche",
    right: "Vers la droite",
    down: "Descente rapide",
    rotate: "Tourner",
    hardDrop: "Poser directement",
    points: "pts",
    lineShort: "L.",
  },
  es: {
    title: "Tetris",
    instruction:
      "Coloca las piezas que caen en filas. Flechas/WASD mueven, Espacio suelta; el pequeño botón de giro elige izquierda o derecha.",
    score: "Puntos",
    lines: "Líneas",
    level: "Nivel",
    next: "Siguiente pieza",
    highScores: "Mejores puntuaciones",
    noScores: "Aún no hay entradas.",
    start: "Empezar partida",
    newGame: "Nueva partida",
    pause: "Pausa",
    resume: "Continuar",
    gameOver: "Fin de la partida",
    clockwise: "Sentido horario",
    counterClockwise: "Sentido antihorario",
    rotationDirection: "Sentido de giro",
    left: "A la izquierda",
    right: "A la derecha",
    down: "Bajar rápido",
    rotate: "Girar",
    hardDrop: "Soltar al instante",
    points: "pts",
    lineShort: "L.",
  },
  it: {
    title: "Tetris",
    instruction:
      "Disponi i pezzi che cadono in righe. Frecce/WASD muovono, Spazio fa cadere; il piccolo pulsante di rotazione sceglie sinistra o destra.",
    score: "Punti",
    lines: "Righe",
    level: "Livello",
    next: "Pezzo successivo",
    highScores: "Classifica",
    noScores: "Ancora nessuna voce.",
    start: "Inizia partita",
    newGame: "Nuova partita",
    pause: "Pausa",
    resume: "Riprendi",
    gameOver: "Partita finita",
    clockwise: "Senso orario",
    counterClockwise: "Senso antiorario",
    rotationDirection: "Senso di rotazione",
    left: "A sinistra",
    right: "A destra",
    down: "Scendi veloce",
    rotate: "Ruota",
    hardDrop: "Posa subito",
    points: "pt.",
    lineShort: "R.",
  },
  pl: {
    title: "Tetris",
    instruction:
      "Układaj spadające klocki w rzędy. Strzałki/WASD przesuwają, spacja upuszcza; mały przycisk obrotu wybiera lewo lub prawo.",
    score: "Punkty",
    lines: "Linie",
    level: "Poziom",
    next: "Następny klocek",
    highScores: "Najlepsze wyniki",
    noScores: "Brak wpisów.",
    start: "Rozpocznij grę",
    newGame: "Nowa gra",
    pause: "Pauza",
    resume: "Dalej",
    gameOver: "Koniec gry",
    clockwise: "W prawo",
    counterClockwise: "W lewo",
    rotationDirection: "Kierunek obrotu",
    left: "W lewo",
    right: "W prawo",
    down: "Szybciej w dół",
    rotate: "Obróć",
    hardDrop: "Upuść od razu",
    points: "pkt",
    lineShort: "L.",
  },
  nl: {
    title: "Tetris",
    instruction:
      "Leg vallende blokken in rijen. Pijlen/WASD bewegen, spatie laat vallen; de kleine draaiknop kiest links of rechts.",
    score: "Punten",
    lines: "Lijnen",
    level: "Niveau",
    next: "Volgend blok",
    highScores: "Topscores",
    noScores: "Nog geen inzendingen.",
    start: "Spel starten",
    newGame: "Nieuw spel",
    pause: "Pauze",
    resume: "Verder",
    gameOver: "Spel voorbij",
    clockwise: "Met de klok mee",
    counterClockwise: "Tegen de klok in",
    rotationDirection: "Draairichting",
    left: "Naar links",
    right: "Naar rechts",
    down: "Sneller omlaag",
    rotate: "Draaien",
    hardDrop: "Direct plaatsen",
    points: "pnt",
    lineShort: "L.",
  },
};
