import type { LanguageTable } from "../../shell/languages";

export interface ConnectFourStrings {
  title: string;
  instruction: string;
  player: string;
  computer: string;
  yourTurn: string;
  computerTurn: string;
  won: string;
  lost: string;
  draw: string;
  newGame: string;
  column: string;
}

export const CONNECT_FOUR_STRINGS: LanguageTable<ConnectFourStrings> = {
  de: {
    title: "Vier gewinnt",
    instruction: "Setze abwechselnd Steine. Vier eigene Steine in einer Reihe gewinnen.",
    player: "Du",
    computer: "ZANTO",
    yourTurn: "Du bist am Zug.",
    computerTurn: "ZANTO setzt einen Stein …",
    won: "Du hast gewonnen.",
    lost: "ZANTO hat gewonnen.",
    draw: "Unentschieden.",
    newGame: "Neues Spiel",
    column: "Spalte",
  },
  en: {
    title: "Connect Four",
    instruction: "Take turns dropping discs. Connect four of your own to win.",
    player: "You",
    computer: "ZANTO",
    yourTurn: "Your turn.",
    computerTurn: "ZANTO is choosing …",
    won: "You won.",
    lost: "ZANTO won.",
    draw: "Draw.",
    newGame: "New game",
    column: "Column",
  },
  fr: {
    title: "Quatre en ligne",
    instruction: "Jouez chacun votre tour. Quatre de tes pions alignés gagnent.",
    player: "Toi",
    computer: "ZANTO",
    yourTurn: "À toi de jouer.",
    computerTurn: "ZANTO choisit …",
    won: "Tu as gagné.",
    lost: "ZANTO a gagné.",
    draw: "Match nul.",
    newGame: "Nouvelle partie",
    column: "Colonne",
  },
  es: {
    title: "Cuatro en raya",
    instruction: "Colocad fichas por turnos. Cuatro fichas propias en línea ganan.",
    player: "Tú",
    computer: "ZANTO",
    yourTurn: "Te toca.",
    computerTurn: "ZANTO está eligiendo …",
    won: "Has ganado.",
    lost: "Ha ganado ZANTO.",
    draw: "Empate.",
    newGame: "Nueva partida",
    column: "Columna",
  },
  it: {
    title: "Quattro in fila",
    instruction: "Inserite le pedine a turno. Quattro pedine tue in fila vincono.",
    player: "Tu",
    computer: "ZANTO",
    yourTurn: "Tocca a te.",
    computerTurn: "ZANTO sta scegliendo …",
    won: "Hai vinto.",
    lost: "Ha vinto ZANTO.",
    draw: "Pareggio.",
    newGame: "Nuova partita",
    column: "Colonna",
  },
  pl: {
    title: "Cztery w rzędzie",
    instruction: "Wrzucajcie krążki na zmianę. Cztery własne krążki w rzędzie wygrywają.",
    player: "Ty",
    computer: "ZANTO",
    yourTurn: "Twój ruch.",
    computerTurn: "ZANTO wybiera …",
    won: "Wygrałeś.",
    lost: "ZANTO wygrał.",
    draw: "Remis.",
    newGame: "Nowa gra",
    column: "Kolumna",
  },
  nl: {
    title: "Vier op een rij",
    instruction: "Gooi om beurten een schijf in. Vier eigen schijven op een rij winnen.",
    player: "Jij",
    computer: "ZANTO",
    yourTurn: "Jij bent aan de beurt.",
    computerTurn: "ZANTO kiest …",
    won: "Je hebt gewonnen.",
    lost: "ZANTO heeft gewonnen.",
    draw: "Gelijkspel.",
    newGame: "Nieuw spel",
    column: "Kolom",
  },
};
