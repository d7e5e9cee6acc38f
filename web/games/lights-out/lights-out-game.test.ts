import { describe, expect, it } from "vitest";
import type { GameSoundKind } from "../frame/game-sound";
import { createLightsOutGame } from "./lights-out-game";

/** A puzzle of one press on the centre, so one more press there solves it. */
function setUp() {
  const sounds: GameSoundKind[] = [];
  const game = createLightsOutGame({ random: () => 0.5, play: (kind) => sounds.push(kind) });
  return { game, sounds };
}

describe("the Lights Out game", () => {
  it("counts presses, wins on the last light and then ignores clicks until a reset", () => {
    const { game, sounds } = setUp();
    const start = game.play.value.board;
    // Twelve presses on the centre cancel out, so the puzzle is the centre pressed once.
    expect(start.filter(Boolean)).toHaveLength(5);
    game.press(0);
    game.press(0);
    game.press(12);
    expect(game.play.value).toMatchObject({ moves: 3, won: true });
    expect(sounds).toEqual(["switch", "switch", "win"]);
    game.press(4);
    expect(game.play.value.moves).toBe(3);
    game.reset();
    expect(game.play.value).toMatchObject({ board: start, moves: 0, won: false });
    expect(sounds.at(-1)).toBe("start");
  });
});
