import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { GameSoundKind } from "../frame/game-sound";
import { formatPlayTime } from "../frame/random-source";
import { createMemoryGame, type MemoryGame } from "./memory-game";

let game: MemoryGame;
let sounds: GameSoundKind[];

beforeEach(() => {
  vi.useFakeTimers();
  sounds = [];
  game = createMemoryGame({ random: Math.random, play: (kind) => sounds.push(kind) });
});

afterEach(() => {
  game.dispose();
  vi.useRealTimers();
});

const deck = () => game.play.value.deck;
/** The ids of the two cards of one pair, and of a card of another pair. */
function cardsOf(pairId: number): [string, string] {
  const [a, b] = deck().filter((card) => card.pairId === pairId);
  return [a!.id, b!.id];
}

describe("the memory game", () => {
  it("turns an unmatched pair back after 650 ms and ignores a third card meanwhile", () => {
    const [a] = cardsOf(0);
    const [c] = cardsOf(1);
    const [e] = cardsOf(2);
    game.turnCard(a);
    game.turnCard(c);
    sounds = [];
    game.turnCard(e);
    expect(sounds).toEqual([]);
    vi.advanceTimersByTime(649);
    expect(deck().filter((card) => card.revealed)).toHaveLength(2);
    vi.advanceTimersByTime(1);
    expect(sounds).toEqual(["mismatch"]);
    expect(deck().filter((card) => card.revealed)).toHaveLength(0);
    expect(game.play.value.moves).toBe(1);
  });

  it("lets a card be turned right after a pair, and removes the pair after 500 ms", () => {
    const [a, b] = cardsOf(0);
    const [c] = cardsOf(1);
    game.turnCard(a);
    game.turnCard(b);
    expect(sounds).toEqual(["card", "card", "match"]);
    game.turnCard(c);
    expect(game.play.value.firstId).toBe(c);
    vi.advanceTimersByTime(500);
    const removed = deck()
      .filter((card) => card.removed)
      .map((card) => card.id);
    expect(removed.sort()).toEqual([a, b].sort());
    expect(deck().find((card) => card.id === c)?.revealed).toBe(true);
  });

  it("ignores the turned card itself, a matched card and an unknown one", () => {
    const [a, b] = cardsOf(0);
    game.turnCard(a);
    game.turnCard(a);
    game.turnCard(b);
    sounds = [];
    game.turnCard(a);
    game.turnCard("nothing");
    expect(sounds).toEqual([]);
    expect(game.play.value.moves).toBe(1);
  });

  it("a new game cancels a pending turn-back", () => {
    game.turnCard(cardsOf(0)[0]);
    game.turnCard(cardsOf(1)[0]);
    game.newGame();
    vi.advanceTimersByTime(1_000);
    expect(sounds.at(-1)).toBe("start");
    expect(sounds).not.toContain("mismatch");
    expect(game.play.value.moves).toBe(0);
  });

  it("a perfect game ends after 8 turns with a win, stops the clock and blocks clicks", () => {
    vi.advanceTimersByTime(3_000);
    for (let pair = 0; pair < 8; pair += 1) {
      const [a, b] = cardsOf(pair);
      game.turnCard(a);
      game.turnCard(b);
    }
    expect(sounds.filter((kind) => kind === "match")).toHaveLength(7);
    expect(sounds.at(-1)).toBe("win");
    expect(game.play.value).toMatchObject({ moves: 8, pairs: 8, won: true });
    vi.advanceTimersByTime(5_000);
    expect(game.seconds.value).toBe(3);
    game.turnCard(deck()[0]!.id);
    expect(game.play.value.moves).toBe(8);
  });

  it("counts the time from the start and shows 100:00 after 6,000 s", () => {
    vi.advanceTimersByTime(6_000_000);
    expect(formatPlayTime(game.seconds.value)).toBe("100:00");
    expect(formatPlayTime(65)).toBe("01:05");
  });
});
