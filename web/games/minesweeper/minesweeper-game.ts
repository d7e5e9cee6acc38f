// The running Minesweeper game: its board, mode, status and the clock from the first reveal.
import { signal } from "@preact/signals";
import { every } from "../../shell/clock";
import type { PlayGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import {
  createMinesweeperBoard,
  flagAllMines,
  isMinesweeperWon,
  MINE_COUNT,
  placeMines,
  revealCell,
  toggleFlag,
  type MineBoard,
} from "./mine-board";

export type MineMode = "reveal" | "flag";
export type MineStatus = "playing" | "won" | "lost";

export interface MinePlay {
  readonly board: MineBoard;
  readonly minesPlaced: boolean;
  readonly mode: MineMode;
  readonly status: MineStatus;
  readonly explodedId: number;
  readonly seconds: number;
  readonly clockRunning: boolean;
}

function freshPlay(): MinePlay {
  return {
    board: createMinesweeperBoard(),
    minesPlaced: false,
    mode: "reveal",
    status: "playing",
    explodedId: -1,
    seconds: 0,
    clockRunning: false,
  };
}

export type MinesweeperGame = ReturnType<typeof createMinesweeperGame>;

export function createMinesweeperGame(deps: { random: RandomSource; play: PlayGameSound }) {
  const play = signal(freshPlay());
  const set = (change: Partial<MinePlay>) => {
    play.value = { ...play.peek(), ...change };
  };
  const stopClock = every(1_000, () => {
    const current = play.peek();
    if (current.clockRunning && current.status === "playing") set({ seconds: current.seconds + 1 });
  });

  function reveal(id: number) {
    const current = play.peek();
    const cell = current.board[id];
    if (current.status !== "playing" || !cell || cell.flagged) return;
    let board = current.board;
    let started: Partial<MinePlay> = {};
    if (!current.minesPlaced) {
      board = placeMines(board, id, MINE_COUNT, deps.random);
      started = { board, minesPlaced: true, clockRunning: true };
    }
    const result = revealCell(board, id);
    if (!result.changed) {
      set(started);
      return;
    }
    if (result.exploded) {
      set({ board: result.board, explodedId: id, status: "lost", clockRunning: false });
      deps.play("lose");
    } else if (isMinesweeperWon(result.board)) {
      set({ ...started, board: flagAllMines(result.board), status: "won", clockRunning: false });
      deps.play("win");
    } else {
      set({ ...started, board: result.board });
      deps.play("reveal");
    }
  }

  function flag(id: number) {
    const current = play.peek();
    if (current.status !== "playing") return;
    const board = toggleFlag(current.board, id);
    if (board === current.board) return;
    set({ board });
    deps.play("flag");
  }

  return {
    play,
    /** A click acts by the mode. */
    clickCell: (id: number) => {
      if (play.peek().mode === "flag") flag(id);
      else reveal(id);
    },
    /** A right click always flags. */
    flagCell: flag,
    setMode: (mode: MineMode) => {
      set({ mode });
    },
    newGame: () => {
      play.value = freshPlay();
      deps.play("start");
    },
    dispose: stopClock,
  };
}
