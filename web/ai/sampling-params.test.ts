import { describe, expect, it } from "vitest";
import {
  layPresetOver,
  matchingPresetId,
  presetById,
  profileModelKey,
  readProfileMode,
} from "./preset-rules";
import { presetValueSummary, publicationEvidence } from "./preset-texts";
import { defaultAiParams, normalizeAiParams } from "./sampling-params";
import { START_PRESETS } from "./start-presets";

describe("normalising stored sampling values", () => {
  const fallback = { ...defaultAiParams(), temperature: 1.2, top_k: 33 };

  it.each([
    ["a text holding a number", { temperature: " 1.3 " }, "temperature", 1.3],
    ["null, read as 0 and clamped", { temperature: null }, "temperature", 0.1],
    ["a word, taking the fallback", { temperature: "warm" }, "temperature", 1.2],
    ["true as 1", { rep_pen: true }, "rep_pen", 1],
    ["a half, rounded up", { top_k: 12.5 }, "top_k", 13],
    ["too many tokens", { max_tokens: 2_400 }, "max_tokens", 2_000],
    ["too small a context", { context_tokens: 1_000 }, "context_tokens", 2_048],
    ["too wide a DRY window", { dry_penalty_last_n: 200_000 }, "dry_penalty_last_n", 131_072],
    ["an infinite value, taking the fallback", { top_k: Infinity }, "top_k", 33],
    ["an inherited name, ignored", Object.create({ top_k: 7 }) as object, "top_k", 33],
  ])("reads %s", (_, stored, field, expected) => {
    expect(normalizeAiParams(stored, fallback)[field as keyof typeof fallback]).toBe(expected);
  });

  it.each([[["a"]], ["{}"], [null], [7]])("gives the fallback for %j", (stored) => {
    expect(normalizeAiParams(stored, fallback)).toEqual(fallback);
  });

  it("defaults to the ZANTO values", () => {
    expect(normalizeAiParams(undefined)).toEqual({
      temperature: 0.8,
      rep_pen: 1.1,
      top_p: 0.9,
      top_k: 40,
      min_p: 0,
      dry_multiplier: 0,
      dry_base: 1.75,
      dry_allowed_length: 2,
      dry_penalty_last_n: 1_024,
      max_tokens: 500,
      context_tokens: 8_192,
    });
  });
});

describe("start presets", () => {
  it("has 25 presets, the first equal to the defaults in every sampling field", () => {
    expect(START_PRESETS).toHaveLength(25);
    expect(matchingPresetId(defaultAiParams())).toBe("roleplay");
    expect(presetById("nope").id).toBe("roleplay");
  });

  it.each([
    ["olmo3", "deepseekR1"],
    ["granite", "phi"],
    ["olmo2", "deepseekChat"],
    ["qwen36Thinking", "qwen35Thinking"],
    ["nymphaea", "nymphaea"],
  ])("reports the values of %s as %s", (id, reported) => {
    expect(matchingPresetId(layPresetOver(defaultAiParams(), presetById(id)))).toBe(reported);
  });

  it("matches within a millionth and not beyond", () => {
    expect(matchingPresetId({ ...defaultAiParams(), temperature: 0.8000001 })).toBe("roleplay");
    expect(matchingPresetId({ ...defaultAiParams(), temperature: 0.801 })).toBeNull();
  });

  it("lays a preset over the values and keeps the context window", () => {
    const params = layPresetOver(
      { ...defaultAiParams(), context_tokens: 32_768 },
      presetById("stheno"),
    );
    expect(params).toMatchObject({
      temperature: 1.17,
      min_p: 0.075,
      top_k: 50,
      context_tokens: 32_768,
    });
  });

  it.each([
    ["roleplay", "en", "T 0.8 · RP 1.1 · P 0.9 · K 40 · Min-P off · DRY off · 500 Tok."],
    [
      "nymphaea",
      "de",
      "T 0,8 · RP 1 · P 1 · K 0 · Min-P 0,05 · DRY 0,8 / 1,75 / 2 / 1.024 · 600 Tok.",
    ],
    ["qwen3Thinking", "nl", "T 0,6 · RP 1 · P 0,95 · K 20 · Min-P uit · DRY uit · 2.000 Tok."],
  ])("summarises %s in %s", (id, language, summary) => {
    expect(presetValueSummary(presetById(id).values, language)).toBe(summary);
  });

  it.each([
    ["nymphaea", "en", "Min-P and DRY: fully published"],
    ["rocinante", "de", "DRY empfohlen – keine Zahlen veröffentlicht"],
    ["roleplay", "xx", "Min-P/DRY: no published values — disabled"],
  ] as const)("gives the evidence of %s in %s", (id, language, text) => {
    expect(publicationEvidence(id, language)).toBe(text);
  });
});

describe("profile modes", () => {
  it.each([
    ["a stored manual mode", "manual", { temperature: 0.7 }, "manual"],
    [
      "a missing mode with the values of mistral",
      undefined,
      presetById("mistral").values,
      "automatic",
    ],
    ["a missing mode with an adjusted temperature", "auto", { temperature: 0.75 }, "manual"],
  ])("reads %s", (_, stored, values, mode) => {
    expect(readProfileMode(stored, { ...defaultAiParams(), ...values })).toBe(mode);
  });

  it("keys the automatic profile by family, preset and model name", () => {
    const family = { catalogId: "magnum-12b", presetId: "magnum" as const };
    expect(profileModelKey(family, " Magnum-v4-12B.gguf ")).toBe(
      "magnum-12b|magnum|magnum-v4-12b.gguf",
    );
    expect(profileModelKey({ catalogId: "architecture:llama", presetId: null }, "x")).toBe("");
  });
});
