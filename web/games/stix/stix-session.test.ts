import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { CLAIMED, newStixLevel, OPEN, type StixGame } from "./stix-level";
import { createStixSession } from "./stix-session";

const zero = () => 0;

/** A level with every inner cell claimed but the one above the player's start. */
function lastCell(level: number, score = 100, lives = 3): StixGame {
  const game = newStixLevel(level, score, lives, zero);
  const tiles = game.tiles.map((value) => (value === OPEN ? CLAIMED : value));
  tiles[18 * 28 + 14] = OPEN;
  return { ...game, tiles, enemies: [], nextBonusTick: 10_000 };
}

function key(type: "keydown" | "keyup", k: string) {
  return new KeyboardEvent(type, { key: k, bubbles: true, cancelable: true });
}

function setUp() {
  const onRecordScore = vi.fn();
  const play = vi.fn();
  const stix = createStixSession({ random: zero, play, onRecordScore });
  const down = (k: string) => {
    const event = key("keydown", k);
    document.body.dispatchEvent(event);
    stix.handleKey(event);
    return event;
  };
  const up = (k: string) => {
    stix.handleKeyUp(key("keyup", k));
  };
  return { stix, onRecordScore, play, down, up };
}

/** Draws into the last open cell and back onto the line: the level is complete. */
function finishLevel({ stix, down, up }: ReturnType<typeof setUp>) {
  down("ArrowUp");
  vi.advanceTimersByTime(105);
  up("ArrowUp");
  down("ArrowDown");
  vi.advanceTimersByTime(105);
  up("ArrowDown");
  expect(stix.phase.value).toBe("reveal");
}

describe("a Stix session", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("moves while a key is held, one cell a tick, and stops when it goes up", () => {
    const { stix, down, up } = setUp();
    expect(down("Enter").defaultPrevented).toBe(true);
    down("ArrowLeft");
    vi.advanceTimersByTime(105 * 3);
    expect(stix.game.value.player).toEqual({ x: 11, y: 19 });
    up("ArrowLeft");
    vi.advanceTimersByTime(105 * 3);
    expect(stix.game.value.player).toEqual({ x: 11, y: 19 });
  });

  it("draws a trail in slow mode while Shift is held when it starts", () => {
    const { stix, down, up } = setUp();
    down("Enter");
    down("Shift");
    down("ArrowUp");
    vi.advanceTimersByTime(105);
    up("Shift");
    expect(stix.game.value.slowCut).toBe(true);
    vi.advanceTimersByTime(105 * 4);
    expect(stix.game.value.player).toEqual({ x: 14, y: 16 });
  });

  it("shows the picture after a level and goes on with Enter, with a life back after level 3", () => {
    const setup = setUp();
    const { stix, down, play } = setup;
    down("Enter");
    stix.game.value = lastCell(3);
    finishLevel(setup);
    expect(play).toHaveBeenLastCalledWith("win");
    expect(vi.getTimerCount()).toBe(0);
    down("Enter");
    expect([stix.phase.value, stix.game.value.level, stix.game.value.lives]).toEqual([
      "playing",
      4,
      4,
    ]);
  });

  it("ends in victory after level 20's picture and records it once", () => {
    const setup = setUp();
    const { stix, down, onRecordScore } = setup;
    down("Enter");
    stix.game.value = lastCell(20, 5000);
    finishLevel(setup);
    expect(onRecordScore).toHaveBeenCalledTimes(1);
    stix.continueAfterReveal();
    expect(stix.phase.value).toBe("won");
    stix.dispose();
    expect(onRecordScore.mock.calls).toEqual([[5000 + 10, 20]]);
  });

  it.each([
    ["reveal", true],
    ["paused", false],
  ])("records the score with the level when left in %s", (phase, reveal) => {
    const setup = setUp();
    const { stix, down, onRecordScore } = setup;
    down("Enter");
    stix.game.value = lastCell(5, 300);
    if (reveal) finishLevel(setup);
    else down("p");
    expect(stix.phase.value).toBe(phase);
    stix.dispose();
    expect(onRecordScore).toHaveBeenCalledWith(stix.game.value.score, 5);
    expect(vi.getTimerCount()).toBe(0);
  });

  it("records nothing when left with 0 points", () => {
    const { stix, down, onRecordScore } = setUp();
    down("Enter");
    stix.dispose();
    expect(onRecordScore).not.toHaveBeenCalled();
  });
});
