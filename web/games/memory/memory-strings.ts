// The memory game's own texts; the frame's texts come from the shell.
import type { LanguageTable } from "../../shell/languages";

export interface MemoryStrings {
  title: string;
  moves: string;
  pairs: string;
  time: string;
  newGame: string;
  won: string;
  hint: string;
  hiddenCard: string;
  revealedCard: string;
  matchedCard: string;
}

export const MEMORY_STRINGS: LanguageTable<MemoryStrings> = {
  de: {
    title: "ZANTO-Memory",
    moves: "Züge",
    pairs: "Paare",
    time: "Zeit",
    newGame: "Neues Spiel",
    won: "Alle Paare gefunden.",
    hint: "Decke je zwei Karten auf. Gefundene Paare verschwinden.",
    hiddenCard: "Verdeckte Karte",
    revealedCard: "Aufgedeckte Karte",
    matchedCard: "Gefundenes Paar",
  },
  en: {
    title: "ZANTO Memory",
    moves: "Moves",
    pairs: "Pairs",
    time: "Time",
    newGame: "New game",
    won: "All pairs found.",
    hint: "Reveal two cards at a time. Matched pairs disappear.",
    hiddenCard: "Hidden card",
    revealedCard: "Revealed card",
    matchedCard: "Matched pair",
  },
  fr: {
    title: "Memory ZANTO",
    moves: "Coups",
    pairs: "Paires",
    time: "Temps",
    newGame: "Nouvelle partie",
    won: "Toutes les paires sont trouvées.",
    hint: "Retourne deux cartes à la fois. Les paires trouvées disparaissent.",
    hiddenCard: "Carte cachée",
    revealedCard: "Carte retournée",
    matchedCard: "Paire trouvée",
  },
  es: {
    title: "Memory ZANTO",
    moves: "Jugadas",
    pairs: "Parejas",
    time: "Tiempo",
    newGame: "Nueva partida",
    won: "Todas las parejas encontradas.",
    hint: "Descubre dos cartas cada vez. Las parejas encontradas desaparecen.",
    hiddenCard: "Carta oculta",
    revealedCard: "Carta descubierta",
    matchedCard: "Pareja encontrada",
  },
  it: {
    title: "Memory ZANTO",
    moves: "Mosse",
    pairs: "Coppie",
    time: "Tempo",
    newGame: "Nuova partita",
    won: "Tutte le coppie trovate.",
    hint: "Scopri due carte alla volta. Le coppie trovate scompaiono.",
    hiddenCard: "Carta coperta",
    revealedCard: "Carta scoperta",
    matchedCard: "Coppia trovata",
  },
  pl: {
    title: "ZANTO Memory",
    moves: "Ruchy",
    pairs: "Pary",
    time: "Czas",
    newGame: "Nowa gra",
    won: "Wszystkie pary znalezione.",
    hint: "Odkrywaj po dwie karty. Znalezione pary znikają.",
    hiddenCard: "Zakryta karta",
    revealedCard: "Odkryta karta",
    matchedCard: "Znaleziona para",
  },
  nl: {
    title: "ZANTO-Memory",
    moves: "Zetten",
    pairs: "Paren",
    time: "Tijd",
    newGame: "Nieuw spel",
    won: "Alle paren gevonden.",
    hint: "Draai steeds twee kaarten om. Gevonden paren verdwijnen.",
    hiddenCard: "Verborgen kaart",
    revealedCard: "Omgedraaide kaart",
    matchedCard: "Gevonden paar",
  },
};
