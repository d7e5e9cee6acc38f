import type { Language } from "../../shell/languages";

export interface StixStrings {
  title: string;
  instruction: string;
  score: string;
  area: string;
  lives: string;
  level: string;
  start: string;
  next: string;
  again: string;
  pause: string;
  resume: string;
  slow: string;
  fast: string;
  lost: string;
  highScores: string;
  noScores: string;
  up: string;
  down: string;
  left: string;
  right: string;
  lineEnemies: string;
  shield: string;
  freeze: string;
  bonusPoints: string;
}

export const STIX_STRINGS: Record<Language, StixStrings> = {
  de: {
    title: "Stix",
    instruction:
      "Ziehe vom sicheren Rand Linien durch das Feld und schließe Flächen ein. Weiche dem Linienbündel und den Gegnern auf den Linien aus. Sammle Sterne, Schilde und Frostsymbole auf sicheren Linien. Pfeile/WASD steuern, Umschalt zeichnet langsam für doppelte Punkte, Leertaste pausiert.",
    score: "Punkte",
    area: "Fläche",
    lives: "Leben",
    level: "Level",
    start: "Spiel starten",
    next: "Nächstes Level",
    again: "Neues Spiel",
    pause: "Pause",
    resume: "Weiter",
    slow: "Langsam ×2",
    fast: "Schnell",
    lost: "Spiel beendet",
    highScores: "Bestenliste",
    noScores: "Noch keine Einträge.",
    up: "Nach oben",
    down: "Nach unten",
    left: "Nach links",
    right: "Nach rechts",
    lineEnemies: "Liniengegner",
    shield: "Schild",
    freeze: "Frost",
    bonusPoints: "+500 Punkte",
  },
  en: {
    title: "Stix",
    instruction:
      "Draw lines from safe territory to enclose areas. Avoid field and border enemies. Collect stars, shields and snowflakes on safe lines. Arrows/WASD steer; hold Shift to draw slowly for double points; Space pauses.",
    score: "Score",
    area: "Area",
    lives: "Lives",
    level: "Level",
    start: "Start game",
    next: "Next level",
    again: "New game",
    pause: "Pause",
    resume: "Resume",
    slow: "Slow ×2",
    fast: "Fast",
    lost: "Game over",
    highScores: "High scores",
    noScores: "No entries yet.",
    up: "Up",
    down: "Down",
    left: "Left",
    right: "Right",
    lineEnemies: "Border foes",
    shield: "Shield",
    freeze: "Freeze",
    bonusPoints: "+500 points",
  },
  fr: {
    title: "Stix",
    instruction:
      "Trace des lignes depuis le bord sûr pour enclore des zones. Évite les ennemis du terrain et des bords. Ramasse étoiles, boucliers et flocons sur les lignes sûres. Flèches/WASD pour diriger ; maintiens Maj pour tracer lentement et doubler les points ; Espace met en pause.",
    score: "Points",
    area: "Surface",
    lives: "Vies",
    level: "Niveau",
    start: "Commencer",
    next: "Niveau suivant",
    again: "Nouvelle partie",
    pause: "Pause",
    resume: "Reprendre",
    slow: "Lent ×2",
    fast: "Rapide",
    lost: "Partie terminée",
    highScores: "Meilleurs scores",
    noScores: "Aucune entrée pour l’instant.",
    up: "Haut",
    down: "Bas",
    left: "Gauche",
    right: "Droite",
    lineEnemies: "Ennemis des bords",
    shield: "Bouclier",
    freeze: "Gel",
    bonusPoints: "+500 points",
  },
  es: {
    title: "Stix",
    instruction:
      "Traza líneas desde el borde seguro para cercar zonas. Esquiva a los enemigos del campo y de los bordes. Recoge estrellas, escudos y copos en las líneas seguras. Flechas/WASD dirigen; mantén Mayús para trazar lento y doblar los puntos; Espacio pausa.",
    score: "Puntos",
    area: "Área",
    lives: "Vidas",
    level: "Nivel",
    start: "Empezar partida",
    next: "Siguiente nivel",
    again: "Nueva partida",
    pause: "Pausa",
    resume: "Continuar",
    slow: "Lento ×2",
    fast: "Rápido",
    lost: "Fin de la partida",
    highScores: "Mejores puntuaciones",
    noScores: "Aún no hay entradas.",
    up: "Arriba",
    down: "Abajo",
    left: "Izquierda",
    right: "Derecha",
    lineEnemies: "Enemigos de borde",
    shield: "Escudo",
    freeze: "Hielo",
    bonusPoints: "+500 puntos",
  },
  it: {
    title: "Stix",
    instruction:
      "Traccia linee dal bordo sicuro per racchiudere aree. Evita i nemici del campo e dei bordi. Raccogli stelle, scudi e fiocchi sulle linee sicure. Frecce/WASD guidano; tieni Maiusc per tracciare lento e raddoppiare i punti; Spazio mette in pausa.",
    score: "Punti",
    area: "Area",
    lives: "Vite",
    level: "Livello",
    start: "Inizia partita",
    next: "Livello successivo",
    again: "Nuova partita",
    pause: "Pausa",
    resume: "Riprendi",
    slow: "Lento ×2",
    fast: "Veloce",
    lost: "Partita finita",
    highScores: "Classifica",
    noScores: "Ancora nessuna voce.",
    up: "Su",
    down: "Giù",
    left: "Sinistra",
    right: "Destra",
    lineEnemies: "Nemici dei bordi",
    shield: "Scudo",
    freeze: "Gelo",
    bonusPoints: "+500 punti",
  },
  pl: {
    title: "Stix",
    instruction:
      "Prowadź linie od bezpiecznej krawędzi, aby zamykać obszary. Unikaj wrogów na polu i na krawędziach. Zbieraj gwiazdy, tarcze i płatki śniegu na bezpiecznych liniach. Strzałki/WASD sterują; przytrzymaj Shift, by rysować wolno za podwójne punkty; spacja pauzuje.",
    score: "Punkty",
    area: "Obszar",
    lives: "Życia",
    level: "Poziom",
    start: "Rozpocznij grę",
    next: "Następny poziom",
    again: "Nowa gra",
    pause: "Pauza",
    resume: "Dalej",
    slow: "Wolno ×2",
    fast: "Szybko",
    lost: "Koniec gry",
    highScores: "Najlepsze wyniki",
    noScores: "Brak wpisów.",
    up: "W górę",
    down: "W dół",
    left: "W lewo",
    right: "W prawo",
    lineEnemies: "Wrogowie krawędzi",
    shield: "Tarcza",
    freeze: "Mróz",
    bonusPoints: "+500 punktów",
  },
  nl: {
    title: "Stix",
    instruction:
      "Trek lijnen vanaf de veilige rand om gebieden in te sluiten. Ontwijk vijanden in het veld en op de randen. Verzamel sterren, schilden en sneeuwvlokken op veilige lijnen. Pijlen/WASD sturen; houd Shift ingedrukt om langzaam te tekenen voor dubbele punten; spatie pauzeert.",
    score: "Punten",
    area: "Gebied",
    lives: "Levens",
    level: "Level",
    start: "Spel starten",
    next: "Volgend level",
    again: "Nieuw spel",
    pause: "Pauze",
    resume: "Verder",
    slow: "Langzaam ×2",
    fast: "Snel",
    lost: "Spel voorbij",
    highScores: "Topscores",
    noScores: "Nog geen inzendingen.",
    up: "Omhoog",
    down: "Omlaag",
    left: "Links",
    right: "Rechts",
    lineEnemies: "Randvijanden",
    shield: "Schild",
    freeze: "Vorst",
    bonusPoints: "+500 punten",
  },
};

export const STIX_ALL_LEVELS_STRINGS: Record<Language, string> = {
  de: "Alle 20 Level geschafft!",
  en: "All 20 levels cleared!",
  fr: "Les 20 niveaux sont terminés !",
  es: "¡Los 20 niveles superados!",
  it: "Tutti i 20 livelli completati!",
  pl: "Wszystkie 20 poziomów ukończone!",
  nl: "Alle 20 levels gehaald!",
};
