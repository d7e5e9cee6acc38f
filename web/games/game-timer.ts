import { every, type Cancel } from "../shell/clock";

// The repeating tick of a running game. Restarting stops the old timer first and starts a new
// one only while the game runs, so a paused or finished game has no timer at all.

export interface GameTimer {
  /** Stops the timer; starts a new one every `ms` when `running`. */
  restart: (running: boolean, ms: number, tick: () => void) => void;
  stop: () => void;
}

export function createGameTimer(): GameTimer {
  let cancel: Cancel | null = null;
  function stop() {
    cancel?.();
    cancel = null;
  }
  return {
    restart(running, ms, tick) {
      stop();
      if (running) cancel = every(ms, tick);
    },
    stop,
  };
}
