import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { GameSoundKind } from "../frame/game-sound";
import { createMinesweeperGame, type MinesweeperGame } from "./minesweeper-game";

let game: MinesweeperGame;
let sounds: GameSoundKind[];

beforeEach(() => {
  vi.useFakeTimers();
  sounds = [];
  game = createMinesweeperGame({ random: Math.random, play: (kind) => sounds.push(kind) });
});

afterEach(() => {
  game.dispose();
  vi.useRealTimers();
});

describe("the Minesweeper game", () => {
  it("keeps the clock at 00:00 until the first reveal, flags or not", () => {
    game.flagCell(80);
    vi.advanceTimersByTime(5_000);
    expect(game.play.value.seconds).toBe(0);
    game.clickCell(40);
    vi.advanceTimersByTime(3_000);
    expect(game.play.value.seconds).toBe(3);
    expect(sounds).toEqual(["flag", expect.stringMatching(/reveal|win/)]);
  });

  it("a click acts by the mode; a flag blocks a reveal", () => {
    game.setMode("flag");
    game.clickCell(10);
    expect(game.play.value.board[10]!.flagged).toBe(true);
    game.setMode("reveal");
    game.clickCell(10);
    expect(game.play.value.board[10]!.revealed).toBe(false);
    expect(game.play.value.minesPlaced).toBe(false);
  });

  it("a hit mine loses, stops the clock and ends further play", () => {
    game.clickCell(0);
    const mine = game.play.value.board.find((cell) => cell.mine)!;
    game.clickCell(mine.id);
    expect(game.play.value).toMatchObject({ status: "lost", explodedId: mine.id });
    expect(sounds.at(-1)).toBe("lose");
    const seconds = game.play.value.seconds;
    vi.advanceTimersByTime(3_000);
    expect(game.play.value.seconds).toBe(seconds);
    sounds = [];
    game.flagCell(mine.id === 80 ? 79 : 80);
    expect(sounds).toEqual([]);
  });
});
