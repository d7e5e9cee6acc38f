import { describe, expect, it, vi } from "vitest";
import { createGameResults } from "./game-results";
import { createGameResultLists } from "./result-lists-model";

describe("the games' results", () => {
  it("saves a result at once when the page may save, and keeps it in memory otherwise", () => {
    let allowed = false;
    const saveNow = vi.fn();
    const { lists, recorders } = createGameResults({
      lists: createGameResultLists(),
      activePlayerName: () => "Mira",
      canSave: () => allowed,
      saveNow,
    });
    recorders.recordSnakeScore(40);
    expect(saveNow).not.toHaveBeenCalled();
    expect(lists.snakeHighScores.value.map((e) => [e.name, e.score])).toEqual([["Mira", 40]]);
    allowed = true;
    recorders.recordStixScore(900, 3);
    expect(saveNow).toHaveBeenCalledTimes(1);
    recorders.recordPacmanScore(0, 1);
    expect(saveNow).toHaveBeenCalledTimes(1);
  });
});
