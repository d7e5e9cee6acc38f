import { describe, expect, it } from "vitest";
import { estimateMessagesTokens, estimateTokens, parseTokenCount } from "./token-estimate";

describe("token estimates", () => {
  it.each([
    ["", 1],
    ["1234567", 2],
    ["12345678", 3],
    ["🌙", 1],
  ])("estimates %j as %i", (text, tokens) => {
    expect(estimateTokens(text)).toBe(tokens);
  });

  it("counts each message's role and 8 characters of overhead", () => {
    // (6 + 4 + 8) + (0 + 9 + 8) = 35 characters → 10 tokens.
    const messages = [
      { role: "user" as const, content: "Hallo!" },
      { role: "assistant" as const, content: "" },
    ];
    expect(estimateMessagesTokens(messages)).toBe(10);
    expect(estimateMessagesTokens([])).toBe(1);
  });
});

describe("token count answers", () => {
  it.each([
    [{ value: 12 }, 12],
    [{ value: -1, count: 7.6 }, 8],
    [{ value: "3", token_count: 0 }, 0],
    [{ tokenCount: 5 }, 5],
    [{ value: null, tokens: [1, 2, 3] }, 3],
    [{ count: Number.POSITIVE_INFINITY }, null],
    [{ tokens: "abc" }, null],
    [[4], null],
    ["12", null],
  ])("%j gives %j", (reply, count) => {
    expect(parseTokenCount(reply)).toBe(count);
  });
});
