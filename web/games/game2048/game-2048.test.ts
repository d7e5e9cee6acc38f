import { describe, expect, it } from "vitest";
import type { GameSoundKind } from "../frame/game-sound";
import { createGame2048 } from "./game-2048";

function setUp(board: number[]) {
  const sounds: GameSoundKind[] = [];
  const game = createGame2048({ random: () => 0, play: (kind) => sounds.push(kind) });
  game.play.value = { board, score: 0, status: "playing" };
  return { game, sounds };
}

const key = (name: string) => new KeyboardEvent("keydown", { key: name, cancelable: true });

describe("a 2048 move", () => {
  it("into a wall neither spawns, scores nor sounds", () => {
    const { game, sounds } = setUp([2, 4, ...Array<number>(14).fill(0)]);
    game.move("left");
    expect(game.play.value.board.filter(Boolean)).toHaveLength(2);
    expect(sounds).toEqual([]);
  });

  it("scores a merge, plays merge or slide, and spawns a tile", () => {
    const { game, sounds } = setUp([2, 2, 4, 4, ...Array<number>(12).fill(0)]);
    game.move("left");
    expect(game.play.value.score).toBe(12);
    expect(game.play.value.board.slice(0, 2)).toEqual([4, 8]);
    expect(game.play.value.board.filter(Boolean)).toHaveLength(3);
    game.move("right");
    expect(sounds).toEqual(["merge", "slide"]);
  });

  it("wins at 2048 even when the board then has no move", () => {
    const almost = [1024, 1024, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 4, 2];
    const { game, sounds } = setUp(almost);
    game.move("left");
    expect(game.play.value.status).toBe("won");
    expect(sounds).toEqual(["win"]);
  });

  it("keeps preventing the keys' default once the game is over, without moving", () => {
    const { game } = setUp([2, ...Array<number>(15).fill(0)]);
    game.play.value = { ...game.play.value, status: "lost" };
    const event = key("ArrowRight");
    game.handleKey(event);
    expect(event.defaultPrevented).toBe(true);
    expect(game.play.value.board[0]).toBe(2);
    const other = key("Enter");
    game.handleKey(other);
    expect(other.defaultPrevented).toBe(false);
  });
});
