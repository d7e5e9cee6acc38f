import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { GameSoundKind } from "../frame/game-sound";
import { createConnectFourGame, type ConnectFourGame } from "./connect-four-game";

let game: ConnectFourGame;
let sounds: GameSoundKind[];

beforeEach(() => {
  vi.useFakeTimers();
  sounds = [];
  game = createConnectFourGame({ play: (kind) => sounds.push(kind) });
});

afterEach(() => {
  game.dispose();
  vi.useRealTimers();
});

const discs = (piece: number) => game.play.value.board.filter((cell) => cell === piece).length;

describe("the Connect Four game", () => {
  it("answers 320 ms after the player's disc and ignores clicks meanwhile", () => {
    game.playColumn(0);
    expect(game.play.value.computerTurn).toBe(true);
    game.playColumn(1);
    vi.advanceTimersByTime(319);
    expect(discs(1)).toBe(1);
    expect(discs(2)).toBe(0);
    vi.advanceTimersByTime(1);
    expect(game.play.value.board[5 * 7 + 3]).toBe(2);
    expect(game.play.value.computerTurn).toBe(false);
    expect(sounds).toEqual(["drop", "drop"]);
  });

  it("a new game within the 320 ms cancels ZANTO's disc", () => {
    game.playColumn(0);
    game.newGame();
    vi.advanceTimersByTime(1_000);
    expect(discs(2)).toBe(0);
    expect(discs(1)).toBe(0);
    expect(sounds).toEqual(["drop", "start"]);
  });

  it("a winning player disc ends the game with a win and no reply", () => {
    // ZANTO stacks the centre twice, then blocks the bottom row's left end; column 5 wins.
    for (const column of [3, 2, 4]) {
      game.playColumn(column);
      vi.advanceTimersByTime(320);
    }
    expect(game.play.value.board[5 * 7 + 1]).toBe(2);
    game.playColumn(5);
    expect(game.play.value).toMatchObject({ status: "won", computerTurn: false });
    expect(sounds.at(-1)).toBe("win");
    vi.advanceTimersByTime(1_000);
    expect(discs(2)).toBe(3);
  });
});

describe("the end of a Connect Four game", () => {
  it("a disc that fills the last cell without four is a draw with its sound", () => {
    // Every cell but the top of the last column, in a pattern without four.
    const rows = ["xxoxxo.", "ooxooxo", "xxoxxox", "ooxooxo", "xxoxxox", "ooxooxo"];
    const board = rows
      .join("")
      .split("")
      .map((cell) => (cell === "x" ? 1 : cell === "o" ? 2 : 0));
    game.play.value = { board, status: "playing", computerTurn: false };
    game.playColumn(6);
    expect(game.play.value.status).toBe("draw");
    expect(sounds).toEqual(["match"]);
  });

  it("a disc into a full column does nothing", () => {
    for (let i = 0; i < 3; i += 1) {
      game.playColumn(3);
      vi.advanceTimersByTime(320);
    }
    expect(game.play.value.board[3]).not.toBe(0);
    sounds = [];
    game.playColumn(3);
    expect(sounds).toEqual([]);
    expect(game.play.value.computerTurn).toBe(false);
  });
});
