import type { Language } from "../../shell/languages";

export interface SokobanStrings {
  title: string;
  instruction: string;
  level: string;
  moves: string;
  pushes: string;
  best: string;
  records: string;
  none: string;
  restart: string;
  undo: string;
  prev: string;
  next: string;
  won: string;
  last: string;
  up: string;
  down: string;
  left: string;
  right: string;
}

export const SOKOBAN_STRINGS: Record<Language, SokobanStrings> = {
  de: {
    title: "Sokoban",
    instruction:
      "Schiebe alle Kisten auf die Ziele. Pfeile/WASD bewegen, Z macht einen Zug rückgängig.",
    level: "Level",
    moves: "Züge",
    pushes: "Schübe",
    best: "Rekord",
    records: "Beste Züge je Level",
    none: "Noch keine gelösten Level.",
    restart: "Neustart",
    undo: "Rückgängig",
    prev: "Vorheriges",
    next: "Nächstes",
    won: "Level gelöst!",
    last: "Alle Level gelöst.",
    up: "Nach oben",
    down: "Nach unten",
    left: "Nach links",
    right: "Nach rechts",
  },
  en: {
    title: "Sokoban",
    instruction: "Push every box onto a goal. Arrows/WASD move, Z undoes a move.",
    level: "Level",
    moves: "Moves",
    pushes: "Pushes",
    best: "Best",
    records: "Fewest moves by level",
    none: "No levels solved yet.",
    restart: "Restart",
    undo: "Undo",
    prev: "Previous",
    next: "Next",
    won: "Level solved!",
    last: "All levels solved.",
    up: "Move up",
    down: "Move down",
    left: "Move left",
    right: "Move right",
  },
  fr: {
    title: "Sokoban",
    instruction: "Pousse chaque caisse sur une cible. Flèches/WASD pour bouger, Z annule un coup.",
    level: "Niveau",
    moves: "Coups",
    pushes: "Poussées",
    best: "Record",
    records: "Moins de coups par niveau",
    none: "Aucun niveau résolu pour l’instant.",
    restart: "Recommencer",
    undo: "Annuler",
    prev: "Précédent",
    next: "Suivant",
    won: "Niveau résolu !",
    last: "Tous les niveaux sont résolus.",
    up: "Vers le haut",
    down: "Vers le bas",
    left: "Vers la gauche",
    right: "Vers la droite",
  },
  es: {
    title: "Sokoban",
    instruction: "Empuja cada caja a una meta. Flechas/WASD mueven, Z deshace un movimiento.",
    level: "Nivel",
    moves: "Movimientos",
    pushes: "Empujes",
    best: "Récord",
    records: "Menos movimientos por nivel",
    none: "Aún no hay niveles resueltos.",
    restart: "Reiniciar",
    undo: "Deshacer",
    prev: "Anterior",
    next: "Siguiente",
    won: "¡Nivel resuelto!",
    last: "Todos los niveles resueltos.",
    up: "Hacia arriba",
    down: "Hacia abajo",
    left: "A la izquierda",
    right: "A la derecha",
  },
  it: {
    title: "Sokoban",
    instruction: "Spingi ogni cassa su un obiettivo. Frecce/WASD muovono, Z annulla una mossa.",
    level: "Livello",
    moves: "Mosse",
    pushes: "Spinte",
    best: "Record",
    records: "Meno mosse per livello",
    none: "Ancora nessun livello risolto.",
    restart: "Ricomincia",
    undo: "Annulla",
    prev: "Precedente",
    next: "Successivo",
    won: "Livello risolto!",
    last: "Tutti i livelli risolti.",
    up: "Su",
    down: "Giù",
    left: "A sinistra",
    right: "A destra",
  },
  pl: {
    title: "Sokoban",
    instruction: "Wepchnij wszystkie skrzynie na cele. Strzałki/WASD poruszają, Z cofa ruch.",
    level: "Poziom",
    moves: "Ruchy",
    pushes: "Pchnięcia",
    best: "Rekord",
    records: "Najmniej ruchów na poziom",
    none: "Brak rozwiązanych poziomów.",
    restart: "Od nowa",
    undo: "Cofnij",
    prev: "Poprzedni",
    next: "Następny",
    won: "Poziom rozwiązany!",
    last: "Wszystkie poziomy rozwiązane.",
    up: "W górę",
    down: "W dół",
    left: "W lewo",
    right: "W prawo",
  },
  nl: {
    title: "Sokoban",
    instruction: "Duw elke kist op een doel. Pijlen/WASD bewegen, Z maakt een zet ongedaan.",
    level: "Level",
    moves: "Zetten",
    pushes: "Duwen",
    best: "Record",
    records: "Minste zetten per level",
    none: "Nog geen levels opgelost.",
    restart: "Opnieuw",
    undo: "Ongedaan maken",
    prev: "Vorige",
    next: "Volgende",
    won: "Level opgelost!",
    last: "Alle levels opgelost.",
    up: "Omhoog",
    down: "Omlaag",
    left: "Naar links",
    right: "Naar rechts",
  },
};
