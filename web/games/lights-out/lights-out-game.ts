// The running Lights Out puzzle: its board, the start layout for a reset and the presses.
import { signal } from "@preact/signals";
import type { PlayGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import { allLightsOff, newLightsPuzzle, pressLight, type LightsBoard } from "./lights-board";

export interface LightsPlay {
  readonly board: LightsBoard;
  readonly start: LightsBoard;
  readonly moves: number;
  readonly won: boolean;
}

export type LightsOutGame = ReturnType<typeof createLightsOutGame>;

export function createLightsOutGame(deps: { random: RandomSource; play: PlayGameSound }) {
  const fresh = (): LightsPlay => {
    const board = newLightsPuzzle(deps.random);
    return { board, start: board, moves: 0, won: false };
  };
  const play = signal(fresh());

  return {
    play,
    press: (index: number) => {
      const current = play.peek();
      if (current.won) return;
      const board = pressLight(current.board, index);
      const won = allLightsOff(board);
      play.value = { ...current, board, moves: current.moves + 1, won };
      deps.play(won ? "win" : "switch");
    },
    reset: () => {
      const current = play.peek();
      play.value = { ...current, board: current.start, moves: 0, won: false };
      deps.play("start");
    },
    newPuzzle: () => {
      play.value = fresh();
      deps.play("start");
    },
  };
}
