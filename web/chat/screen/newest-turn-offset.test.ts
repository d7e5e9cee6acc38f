import { describe, expect, it } from "vitest";
import { newestTurnOffset } from "./newest-turn-offset";

describe("newestTurnOffset", () => {
  it.each([
    ["a long chat whose newest message fits the view opens at its end", 9_000, 700, 8_800, 8_300],
    ["a newest message taller than the view opens at its beginning", 9_000, 700, 7_900, 7_900],
    ["a new chat with a long first message opens at that message", 1_500, 700, 0, 0],
    ["a chat shorter than its view stays at the top", 400, 700, 100, 0],
    ["an empty chat opens at the end of what the list shows", 900, 700, null, 200],
  ])("%s", (_, scrollHeight, clientHeight, newestTop, expected) => {
    expect(newestTurnOffset({ scrollHeight, clientHeight, newestTop })).toBe(expected);
  });
});
