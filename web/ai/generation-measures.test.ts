import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  computeTokensPerSecond,
  formatElapsed,
  formatTimeToFirstToken,
  formatTokensPerSecond,
  generationHealthWarning,
  type HealthInputs,
} from "./generation-measures";
import { generationPhaseLabel } from "./generation-texts";

describe("formats", () => {
  it.each([
    [0, "00:00"],
    [65_000, "01:05"],
    [6_000_000, "100:00"],
    [-5, "00:00"],
    [Number.NaN, "00:00"],
  ])("elapsed %d ms reads %s", (ms, text) => {
    expect(formatElapsed(ms)).toBe(text);
  });

  it.each([
    [0.05, "0.050 tok/s"],
    [12.3456, "12.35 tok/s"],
    [0, "— tok/s"],
    [Number.NaN, "— tok/s"],
    [Number.POSITIVE_INFINITY, "— tok/s"],
  ])("a speed of %d reads %s", (value, text) => {
    expect(formatTokensPerSecond(value)).toBe(text);
  });

  it.each([
    [null, "—"],
    [50, "< 0.1 s"],
    [1_500, "1.5 s"],
    [65_300, "1:05.3 min"],
    [119_960, "2:00.0 min"],
    [600_000, "10:00.0 min"],
  ])("a first token after %j ms reads %s", (ms, text) => {
    expect(formatTimeToFirstToken(ms)).toBe(text);
  });

  it.each([
    ["de", "processing", "Koboldcpp verarbeitet Kontext – warte auf ersten Token"],
    ["fr", "cancelled", "Cancelling"],
    ["en", "idle", "Ready"],
  ] as const)("the %s label of %s", (language, phase, label) => {
    expect(generationPhaseLabel(phase, language)).toBe(label);
  });
});

describe("tokens per second", () => {
  it.each([
    ["a single piece", [1000, 3000, 50, 1], 0],
    ["no first token", [0, 3000, 50, 5], 0],
    ["no time between first and last", [1000, 1000, 50, 5], 0],
    ["one token", [1000, 3000, 1, 5], 0],
    ["21 tokens over 2 s", [1000, 3000, 21, 5], 10],
  ] as const)("%s", (_, [first, last, tokens, chunks], expected) => {
    expect(computeTokensPerSecond(first, last, tokens, chunks)).toBe(expected);
  });
});

describe("the health line", () => {
  const NOW = 1_000_000;
  beforeEach(() => {
    vi.useFakeTimers({ now: NOW });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  const calm: HealthInputs = {
    vramUsed: 1000,
    vramTotal: 8000,
    firstTokenAt: NOW - 5_000,
    elapsedMs: 6_000,
    lastTokenAt: NOW - 100,
    tokens: 40,
    tokensPerSecond: 8,
  };

  it.each([
    [
      "nearly full VRAM before anything else",
      { vramUsed: 7600, firstTokenAt: 0, elapsedMs: 20_000 },
      "⚠️ VRAM",
    ],
    ["no VRAM figures never warn of VRAM", { vramUsed: 7600, vramTotal: 0 }, "🟢"],
    ["a long wait for the prompt", { firstTokenAt: 0, lastTokenAt: 0, elapsedMs: 15_000 }, "⏳"],
    ["a short wait for the prompt", { firstTokenAt: 0, lastTokenAt: 0, elapsedMs: 14_999 }, "🟢"],
    ["12 s without new text", { lastTokenAt: NOW - 12_000 }, "🐢 No new text"],
    ["a very slow stream", { tokensPerSecond: 0.4 }, "🐢 Very slow"],
    ["too few tokens to call it slow", { tokensPerSecond: 0.4, tokens: 7 }, "🟢"],
  ])("%s", (_, change, start) => {
    expect(generationHealthWarning("en", { ...calm, ...change })).toMatch(
      new RegExp(`^${start}`, "u"),
    );
  });

  it("speaks German on a German page only", () => {
    expect(generationHealthWarning("de", calm)).toBe(
      "🟢 Anfrage läuft – ZANTO empfängt weiterhin Statusdaten.",
    );
    expect(generationHealthWarning("pl", calm)).toBe(
      "🟢 Request is active – ZANTO is still receiving status data.",
    );
  });
});
