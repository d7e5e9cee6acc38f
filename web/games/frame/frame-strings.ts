// Texts of the games' shared frame: the menu, the shell around a game and the sound switch.
import type { LanguageTable } from "../../shell/languages";

/** The maze game's title, the same in every language; the menu and the help texts show it. */
export const MAZE_GAME_TITLE = "Labyrinth";

/** The AI status row's texts, shared by the menu and the shell. */
export interface AiStatusTexts {
  taskRunning: string;
  taskFinished: string;
  taskIdle: string;
  backToResult: string;
  cancel: string;
}

export interface GameShellStrings extends AiStatusTexts {
  close: string;
  games: string;
  help: string;
}

export interface WaitingMenuStrings extends AiStatusTexts {
  title: string;
  subtitle: string;
  choose: string;
  help: string;
  close: string;
  memory: string;
  memoryDescription: string;
  minesweeper: string;
  minesweeperDescription: string;
  game2048: string;
  game2048Description: string;
  lightsOut: string;
  lightsOutDescription: string;
  connectFour: string;
  connectFourDescription: string;
  tetris: string;
  tetrisDescription: string;
  sokoban: string;
  sokobanDescription: string;
  snake: string;
  snakeDescription: string;
  stix: string;
  stixDescription: string;
  pacman: string;
  pacmanDescription: string;
}

/** The key of a game's title in the menu table; its description is the key + "Description". */
export type MenuGameKey =
  | "memory"
  | "minesweeper"
  | "game2048"
  | "lightsOut"
  | "connectFour"
  | "tetris"
  | "sokoban"
  | "snake"
  | "stix"
  | "pacman";

export interface SoundToggleStrings {
  on: string;
  off: string;
}

const STATUS_DE: AiStatusTexts = {
  taskRunning: "Die KI arbeitet im Hintergrund weiter.",
  taskFinished: "Das KI-Ergebnis ist fertig.",
  taskIdle: "Keine KI-Aufgabe aktiv – du kannst frei spielen.",
  backToResult: "Zum Ergebnis",
  cancel: "Abbrechen",
};
const STATUS_EN: AiStatusTexts = {
  taskRunning: "The AI keeps working in the background.",
  taskFinished: "The AI result is ready.",
  taskIdle: "No AI task is active — play whenever you like.",
  backToResult: "View result",
  cancel: "Cancel",
};
const STATUS_FR: AiStatusTexts = {
  taskRunning: "L’IA continue de travailler en arrière-plan.",
  taskFinished: "Le résultat de l’IA est prêt.",
  taskIdle: "Aucune tâche d’IA en cours — joue librement.",
  backToResult: "Voir le résultat",
  cancel: "Annuler",
};
const STATUS_ES: AiStatusTexts = {
  taskRunning: "La IA sigue trabajando en segundo plano.",
  taskFinished: "El resultado de la IA está listo.",
  taskIdle: "No hay ninguna tarea de IA activa: juega cuando quieras.",
  backToResult: "Ver resultado",
  cancel: "Cancelar",
};
const STATUS_IT: AiStatusTexts = {
  taskRunning: "L’IA continua a lavorare in background.",
  taskFinished: "Il risultato dell’IA è pronto.",
  taskIdle: "Nessuna attività IA in corso: gioca liberamente.",
  backToResult: "Vai al risultato",
  cancel: "Annulla",
};
const STATUS_PL: AiStatusTexts = {
  taskRunning: "AI nadal pracuje w tle.",
  taskFinished: "Wynik AI jest gotowy.",
  taskIdle: "Żadne zadanie AI nie jest aktywne – graj do woli.",
  backToResult: "Do wyniku",
  cancel: "Anuluj",
};
const STATUS_NL: AiStatusTexts = {
  taskRunning: "De AI werkt op de achtergrond verder.",
  taskFinished: "Het AI-resultaat is klaar.",
  taskIdle: "Geen AI-taak actief — speel zoveel je wilt.",
  backToResult: "Naar resultaat",
  cancel: "Annuleren",
};

export const GAME_SHELL_STRINGS: LanguageTable<GameShellStrings> = {
  de: { ...STATUS_DE, close: "Schließen", games: "Spiele", help: "Anleitung im Kompendium" },
  en: { ...STATUS_EN, close: "Close", games: "Games", help: "Guide in the Compendium" },
  fr: { ...STATUS_FR, close: "Fermer", games: "Jeux", help: "Guide dans le compendium" },
  es: { ...STATUS_ES, close: "Cerrar", games: "Juegos", help: "Guía en el compendio" },
  it: { ...STATUS_IT, close: "Chiudi", games: "Giochi", help: "Guida nel compendio" },
  pl: { ...STATUS_PL, close: "Zamknij", games: "Gry", help: "Instrukcja w kompendium" },
  nl: { ...STATUS_NL, close: "Sluiten", games: "Spellen", help: "Handleiding in het compendium" },
};

export const GAME_SOUND_TOGGLE_STRINGS: LanguageTable<SoundToggleStrings> = {
  de: { on: "Spielton ausschalten", off: "Spielton einschalten" },
  en: { on: "Mute game sounds", off: "Enable game sounds" },
  fr: { on: "Couper le son du jeu", off: "Activer le son du jeu" },
  es: { on: "Silenciar el sonido del juego", off: "Activar el sonido del juego" },
  it: { on: "Disattiva i suoni del gioco", off: "Attiva i suoni del gioco" },
  pl: { on: "Wycisz dźwięki gry", off: "Włącz dźwięki gry" },
  nl: { on: "Spelgeluid uitzetten", off: "Spelgeluid aanzetten" },
};

export const WAITING_MENU_STRINGS: LanguageTable<WaitingMenuStrings> = {
  de: {
    ...STATUS_DE,
    title: "ZANTO-Zeitvertreib",
    subtitle: "Wähle ein Spiel",
    choose: "Spiel auswählen",
    help: "Anleitungen im Kompendium",
    close: "Schließen",
    memory: "Memory",
    memoryDescription: "Finde acht Paare auf einem Feld mit 16 Karten.",
    minesweeper: "Minesweeper",
    minesweeperDescription: "Räume ein 9×9-Feld mit zehn versteckten Minen.",
    game2048: "2048",
    game2048Description: "Verschmelze gleiche Zahlen und erreiche die Kachel 2048.",
    lightsOut: "Lights Out",
    lightsOutDescription: "Schalte mit möglichst wenigen Zügen alle Lichter aus.",
    connectFour: "Vier gewinnt",
    connectFourDescription: "Spiele lokal gegen ZANTO und verbinde vier Steine.",
    tetris: "Tetris",
    tetrisDescription:
      "Fülle Reihen mit fallenden Steinen und sichere dir einen Platz in der Bestenliste.",
    sokoban: "Sokoban",
    sokobanDescription: "Schiebe Kisten auf Ziele und verbessere deinen Zugrekord je Level.",
    snake: "Snake",
    snakeDescription: "Sammle Futter, werde länger und erreiche die Bestenliste.",
    stix: "Stix",
    stixDescription: "Ziehe Linien, erobere 75 % der Fläche und weiche den Gegnern aus.",
    pacman: MAZE_GAME_TITLE,
    pacmanDescription: "Sammle alle Punkte und weiche den Geistern aus.",
  },
  en: {
    ...STATUS_EN,
    title: "ZANTO Pastime",
    subtitle: "Choose a game",
    choose: "Choose game",
    help: "Guides in the Compendium",
    close: "Close",
    memory: "Memory",
    memoryDescription: "Find eight pairs on a board of 16 cards.",
    minesweeper: "Minesweeper",
    minesweeperDescription: "Clear a 9×9 board with ten hidden mines.",
    game2048: "2048",
    game2048Description: "Merge equal numbers and reach the 2048 tile.",
    lightsOut: "Lights Out",
    lightsOutDescription: "Turn off every light in as few moves as possible.",
    connectFour: "Connect Four",
    connectFourDescription: "Play locally against ZANTO and connect four discs.",
    tetris: "Tetris",
    tetrisDescription: "Complete rows with falling pieces and earn a place on the high-score list.",
    sokoban: "Sokoban",
    sokobanDescription: "Push boxes onto goals and beat your move record on each level.",
    snake: "Snake",
    snakeDescription: "Eat food, grow longer, and reach the high-score list.",
    stix: "Stix",
    stixDescription: "Draw lines, capture 75% of the field and avoid enemies.",
    pacman: MAZE_GAME_TITLE,
    pacmanDescription: "Eat all dots and avoid the ghosts.",
  },
  fr: {
    ...STATUS_FR,
    title: "Passe-temps ZANTO",
    subtitle: "Choisis un jeu",
    choose: "Choisir un jeu",
    help: "Guides dans le compendium",
    close: "Fermer",
    memory: "Memory",
    memoryDescription: "Trouve huit paires sur un plateau de 16 cartes.",
    minesweeper: "Démineur",
    minesweeperDescription: "Déblaie un plateau 9×9 contenant dix mines cachées.",
    game2048: "2048",
    game2048Description: "Fusionne les nombres égaux et atteins la tuile 2048.",
    lightsOut: "Lights Out",
    lightsOutDescription: "Éteins toutes les lumières en un minimum de coups.",
    connectFour: "Quatre en ligne",
    connectFourDescription: "Joue en local contre ZANTO et aligne quatre pions.",
    tetris: "Tetris",
    tetrisDescription:
      "Complète des lignes avec les pièces qui tombent et gagne ta place au classement.",
    sokoban: "Sokoban",
    sokobanDescription: "Pousse les caisses sur les cibles et bats ton record de coups par niveau.",
    snake: "Snake",
    snakeDescription: "Mange, grandis et entre dans le classement.",
    stix: "Stix",
    stixDescription: "Trace des lignes, conquiers 75 % de la surface et évite les ennemis.",
    pacman: MAZE_GAME_TITLE,
    pacmanDescription: "Mange tous les points et évite les fantômes.",
  },
  es: {
    ...STATUS_ES,
    title: "Pasatiempo ZANTO",
    subtitle: "Elige un juego",
    choose: "Elegir juego",
    help: "Guías en el compendio",
    close: "Cerrar",
    memory: "Memory",
    memoryDescription: "Encuentra ocho parejas en un tablero de 16 cartas.",
    minesweeper: "Buscaminas",
    minesweeperDescription: "Despeja un tablero de 9×9 con diez minas ocultas.",
    game2048: "2048",
    game2048Description: "Fusiona números iguales y alcanza la ficha 2048.",
    lightsOut: "Lights Out",
    lightsOutDescription: "Apaga todas las luces con el menor número de jugadas.",
    connectFour: "Cuatro en raya",
    connectFourDescription: "Juega en local contra ZANTO y une cuatro fichas.",
    tetris: "Tetris",
    tetrisDescription:
      "Completa filas con piezas que caen y consigue un puesto en la tabla de récords.",
    sokoban: "Sokoban",
    sokobanDescription: "Empuja cajas a los objetivos y mejora tu récord de jugadas por nivel.",
    snake: "Snake",
    snakeDescription: "Come, crece y entra en la tabla de récords.",
    stix: "Stix",
    stixDescription: "Traza líneas, conquista el 75 % del campo y esquiva a los enemigos.",
    pacman: MAZE_GAME_TITLE,
    pacmanDescription: "Come todos los puntos y esquiva a los fantasmas.",
  },
  it: {
    ...STATUS_IT,
    title: "Passatempo ZANTO",
    subtitle: "Scegli un gioco",
    choose: "Scegli gioco",
    help: "Guide nel compendio",
    close: "Chiudi",
    memory: "Memory",
    memoryDescription: "Trova otto coppie su un tavolo di 16 carte.",
    minesweeper: "Campo minato",
    minesweeperDescription: "Sgombra un campo 9×9 con dieci mine nascoste.",
    game2048: "2048",
    game2048Description: "Unisci i numeri uguali e raggiungi la tessera 2048.",
    lightsOut: "Lights Out",
    lightsOutDescription: "Spegni tutte le luci con il minor numero di mosse.",
    connectFour: "Quattro in fila",
    connectFourDescription: "Gioca in locale contro ZANTO e allinea quattro pedine.",
    tetris: "Tetris",
    tetrisDescription:
      "Completa righe con i pezzi che cadono e conquista un posto nella classifica.",
    sokoban: "Sokoban",
    sokobanDescription:
      "Spingi le casse sugli obiettivi e migliora il tuo record di mosse per livello.",
    snake: "Snake",
    snakeDescription: "Mangia, cresci e entra in classifica.",
    stix: "Stix",
    stixDescription: "Traccia linee, conquista il 75 % del campo ed evita i nemici.",
    pacman: MAZE_GAME_TITLE,
    pacmanDescription: "Mangia tutti i punti ed evita i fantasmi.",
  },
  pl: {
    ...STATUS_PL,
    title: "Rozrywka ZANTO",
    subtitle: "Wybierz grę",
    choose: "Wybór gry",
    help: "Instrukcje w kompendium",
    close: "Zamknij",
    memory: "Memory",
    memoryDescription: "Znajdź osiem par na planszy z 16 kartami.",
    minesweeper: "Saper",
    minesweeperDescription: "Oczyść planszę 9×9 z dziesięcioma ukrytymi minami.",
    game2048: "2048",
    game2048Description: "Łącz równe liczby i zdobądź kafelek 2048.",
    lightsOut: "Lights Out",
    lightsOutDescription: "Zgaś wszystkie światła w jak najmniejszej liczbie ruchów.",
    connectFour: "Cztery w rzędzie",
    connectFourDescription: "Zagraj lokalnie z ZANTO i połącz cztery krążki.",
    tetris: "Tetris",
    tetrisDescription:
      "Układaj spadające klocki w pełne rzędy i zdobądź miejsce na liście wyników.",
    sokoban: "Sokoban",
    sokobanDescription: "Przesuwaj skrzynie na cele i poprawiaj rekord ruchów w każdym poziomie.",
    snake: "Snake",
    snakeDescription: "Zbieraj jedzenie, rośnij i trafiaj na listę wyników.",
    stix: "Stix",
    stixDescription: "Rysuj linie, zdobądź 75% pola i unikaj przeciwników.",
    pacman: MAZE_GAME_TITLE,
    pacmanDescription: "Zjedz wszystkie kropki i unikaj duchów.",
  },
  nl: {
    ...STATUS_NL,
    title: "ZANTO-tijdverdrijf",
    subtitle: "Kies een spel",
    choose: "Spel kiezen",
    help: "Handleidingen in het compendium",
    close: "Sluiten",
    memory: "Memory",
    memoryDescription: "Vind acht paren op een bord met 16 kaarten.",
    minesweeper: "Mijnenveger",
    minesweeperDescription: "Ruim een 9×9-veld met tien verborgen mijnen.",
    game2048: "2048",
    game2048Description: "Voeg gelijke getallen samen en bereik de tegel 2048.",
    lightsOut: "Lights Out",
    lightsOutDescription: "Doe alle lichten uit met zo weinig mogelijk zetten.",
    connectFour: "Vier op een rij",
    connectFourDescription: "Speel lokaal tegen ZANTO en verbind vier schijven.",
    tetris: "Tetris",
    tetrisDescription: "Vul rijen met vallende blokken en verdien een plaats op de scorelijst.",
    sokoban: "Sokoban",
    sokobanDescription: "Duw kisten op de doelen en verbeter je zettenrecord per level.",
    snake: "Snake",
    snakeDescription: "Eet voer, word langer en haal de scorelijst.",
    stix: "Stix",
    stixDescription: "Trek lijnen, verover 75% van het veld en ontwijk de vijanden.",
    pacman: MAZE_GAME_TITLE,
    pacmanDescription: "Eet alle stippen op en ontwijk de spoken.",
  },
};
