import type { PlayGameSound } from "../frame/game-sound";
import { playGameSound } from "../frame/game-sound";
import type { RandomSource } from "../frame/random-source";
import { useGameSession, type KeyedGameSession } from "./use-game-session";

/** What a game that runs on its own clock takes: chance, its sounds and the score's record. */
export interface TimedGameDeps<Args extends unknown[]> {
  random: RandomSource;
  play: PlayGameSound;
  onRecordScore: (...args: Args) => void;
}

/** A clocked game's session for as long as it is shown, with the page's chance and sounds. */
export function useTimedGame<Session extends KeyedGameSession, Args extends unknown[]>(
  create: (deps: TimedGameDeps<Args>) => Session,
  onRecordScore: (...args: Args) => void,
): Session {
  return useGameSession(
    (record) => create({ random: Math.random, play: playGameSound, onRecordScore: record }),
    onRecordScore,
  );
}
