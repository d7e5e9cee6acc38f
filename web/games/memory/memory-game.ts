// The running memory game: its play, the clock and the timers that turn back or remove a pair.
import { signal } from "@preact/signals";
import { after, every, type Cancel } from "../../shell/clock";
import type { PlayGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import { newMemoryPlay, turnBackPair, turnMemoryCard, updateCards } from "./memory-deck";

export const MEMORY_TURN_BACK_MS = 650;
export const MEMORY_REMOVE_MS = 500;

export type MemoryGame = ReturnType<typeof createMemoryGame>;

export function createMemoryGame(deps: { random: RandomSource; play: PlayGameSound }) {
  const play = signal(newMemoryPlay(deps.random));
  const seconds = signal(0);
  let turnBack: Cancel | null = null;
  const removals = new Set<Cancel>();
  const stopClock = every(1_000, () => {
    if (!play.peek().won) seconds.value += 1;
  });

  function removeLater(ids: string[]) {
    const cancel = after(MEMORY_REMOVE_MS, () => {
      removals.delete(cancel);
      play.value = {
        ...play.peek(),
        deck: updateCards(play.peek().deck, ids, { revealed: false, removed: true }),
      };
    });
    removals.add(cancel);
  }

  function turnCard(id: string) {
    const before = play.peek();
    const { play: next, turn } = turnMemoryCard(before, id);
    if (turn.kind === "ignored") return;
    play.value = next;
    deps.play("card");
    if (turn.kind === "match") {
      deps.play(turn.won ? "win" : "match");
      removeLater([before.firstId, id]);
    } else if (turn.kind === "mismatch") {
      turnBack = after(MEMORY_TURN_BACK_MS, () => {
        turnBack = null;
        deps.play("mismatch");
        play.value = turnBackPair(play.peek());
      });
    }
  }

  function cancelTimers() {
    turnBack?.();
    turnBack = null;
    for (const cancel of removals) cancel();
    removals.clear();
  }

  function newGame() {
    cancelTimers();
    play.value = newMemoryPlay(deps.random);
    seconds.value = 0;
    deps.play("start");
  }

  return {
    play,
    seconds,
    turnCard,
    newGame,
    dispose: () => {
      cancelTimers();
      stopClock();
    },
  };
}
