import { createContext } from "preact";
import { useContext } from "preact/hooks";
import type { GameResultLists } from "./result-lists-model";
import { createResultRecorders, type ResultRecorders } from "./result-recorders";

// The stored result lists and their recorders, as the games that keep results receive them.

export interface GameResults {
  lists: GameResultLists;
  recorders: ResultRecorders;
}

export interface GameResultsDeps {
  lists: GameResultLists;
  /** The selected player's name, empty when none. */
  activePlayerName: () => string;
  /** Whether the page may save now: after a clean load, with no first-start choice pending. */
  canSave: () => boolean;
  /** Saves all state at once and reports a failure itself. */
  saveNow: () => void;
}

/**
 * A result is saved at once when the page may save; before that it waits in its cell for the
 * first allowed save, since saving then would write an empty state over every stored key.
 */
export function createGameResults(deps: GameResultsDeps): GameResults {
  const recorders = createResultRecorders({
    lists: deps.lists,
    activePlayerName: deps.activePlayerName,
    saveNow: () => {
      if (deps.canSave()) deps.saveNow();
    },
  });
  return { lists: deps.lists, recorders };
}

export const GameResultsContext = createContext<GameResults | null>(null);

export function useGameResults(): GameResults {
  const results = useContext(GameResultsContext);
  if (!results) throw new Error("the games that keep results need GameResultsContext");
  return results;
}
