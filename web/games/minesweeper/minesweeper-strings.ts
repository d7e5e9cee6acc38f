// Minesweeper's own texts; the frame's texts come from the shell.
import type { LanguageTable } from "../../shell/languages";

export interface MinesweeperStrings {
  title: string;
  mines: string;
  time: string;
  reveal: string;
  flag: string;
  newGame: string;
  hint: string;
  won: string;
  lost: string;
  coveredCell: string;
  emptyCell: string;
  numberedCell: string;
  flaggedCell: string;
  mineCell: string;
  row: string;
  column: string;
}

export const MINESWEEPER_STRINGS: LanguageTable<MinesweeperStrings> = {
  de: {
    title: "ZANTO-Minesweeper",
    mines: "Minen",
    time: "Zeit",
    reveal: "Aufdecken",
    flag: "Markieren",
    newGame: "Neues Spiel",
    hint: "Decke alle sicheren Felder auf. Rechtsklick setzt ebenfalls eine Markierung.",
    won: "Feld geräumt – alle sicheren Felder sind aufgedeckt.",
    lost: "Eine Mine wurde getroffen.",
    coveredCell: "Verdecktes Feld",
    emptyCell: "Leeres Feld",
    numberedCell: "Feld mit benachbarten Minen",
    flaggedCell: "Markiertes Feld",
    mineCell: "Mine",
    row: "Zeile",
    column: "Spalte",
  },
  en: {
    title: "ZANTO Minesweeper",
    mines: "Mines",
    time: "Time",
    reveal: "Reveal",
    flag: "Flag",
    newGame: "New game",
    hint: "Reveal every safe cell. Right-click also places a flag.",
    won: "Board cleared — every safe cell is revealed.",
    lost: "You hit a mine.",
    coveredCell: "Covered cell",
    emptyCell: "Empty cell",
    numberedCell: "Cell with adjacent mines",
    flaggedCell: "Flagged cell",
    mineCell: "Mine",
    row: "Row",
    column: "Column",
  },
  fr: {
    title: "Démineur ZANTO",
    mines: "Mines",
    time: "Temps",
    reveal: "Découvrir",
    flag: "Marquer",
    newGame: "Nouvelle partie",
    hint: "Découvre toutes les cases sûres. Le clic droit pose aussi un marqueur.",
    won: "Plateau déblayé — toutes les cases sûres sont découvertes.",
    lost: "Tu as touché une mine.",
    coveredCell: "Case couverte",
    emptyCell: "Case vide",
    numberedCell: "Case avec mines voisines",
    flaggedCell: "Case marquée",
    mineCell: "Mine",
    row: "Ligne",
    column: "Colonne",
  },
  es: {
    title: "Buscaminas ZANTO",
    mines: "Minas",
    time: "Tiempo",
    reveal: "Descubrir",
    flag: "Marcar",
    newGame: "Nueva partida",
    hint: "Descubre todas las casillas seguras. El clic derecho también pone una marca.",
    won: "Tablero despejado: todas las casillas seguras están descubiertas.",
    lost: "Has pisado una mina.",
    coveredCell: "Casilla cubierta",
    emptyCell: "Casilla vacía",
    numberedCell: "Casilla con minas vecinas",
    flaggedCell: "Casilla marcada",
    mineCell: "Mina",
    row: "Fila",
    column: "Columna",
  },
  it: {
    title: "Campo minato ZANTO",
    mines: "Mine",
    time: "Tempo",
    reveal: "Scopri",
    flag: "Segna",
    newGame: "Nuova partita",
    hint: "Scopri tutte le caselle sicure. Anche il clic destro mette un segno.",
    won: "Campo sgombrato: tutte le caselle sicure sono scoperte.",
    lost: "Hai colpito una mina.",
    coveredCell: "Casella coperta",
    emptyCell: "Casella vuota",
    numberedCell: "Casella con mine vicine",
    flaggedCell: "Casella segnata",
    mineCell: "Mina",
    row: "Riga",
    column: "Colonna",
  },
  pl: {
    title: "Saper ZANTO",
    mines: "Miny",
    time: "Czas",
    reveal: "Odkryj",
    flag: "Oznacz",
    newGame: "Nowa gra",
    hint: "Odkryj wszystkie bezpieczne pola. Prawy przycisk myszy też stawia oznaczenie.",
    won: "Plansza oczyszczona – wszystkie bezpieczne pola są odkryte.",
    lost: "Trafiono minę.",
    coveredCell: "Zakryte pole",
    emptyCell: "Puste pole",
    numberedCell: "Pole z sąsiednimi minami",
    flaggedCell: "Oznaczone pole",
    mineCell: "Mina",
    row: "Wiersz",
    column: "Kolumna",
  },
  nl: {
    title: "ZANTO-Mijnenveger",
    mines: "Mijnen",
    time: "Tijd",
    reveal: "Openen",
    flag: "Markeren",
    newGame: "Nieuw spel",
    hint: "Open alle veilige vakjes. Rechtsklikken zet ook een markering.",
    won: "Veld geruimd — alle veilige vakjes zijn open.",
    lost: "Je hebt een mijn geraakt.",
    coveredCell: "Gesloten vakje",
    emptyCell: "Leeg vakje",
    numberedCell: "Vakje met naburige mijnen",
    flaggedCell: "Gemarkeerd vakje",
    mineCell: "Mijn",
    row: "Rij",
    column: "Kolom",
  },
};
