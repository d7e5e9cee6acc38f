import { describe, expect, it } from "vitest";
import {
  addedTooLittle,
  copiesChatReference,
  extractExpanded,
  validateEnhancement,
} from "./enhancement-validation";
import { chooseOutcome, pickReviewCandidate } from "./enhancement-outcome";

const valid = { valid: true, reason: "" };
const mismatch = { valid: false, reason: "dialogue-mismatch" };
const quotes = { valid: false, reason: "invalid-quotes" };

describe("validateEnhancement", () => {
  const source = 'Ich gehe zur Tür. "Komm mit."';
  it.each<[string, string, string]>([
    ["an empty answer", "   ", "empty-response"],
    ["a result over 24,000 characters", "x".repeat(24_001), "result-too-long"],
    [
      "a left token, before the dialogue check",
      "Ich gehe. [[ZANTO_PROTECTED_DIALOGUE_1]]",
      "unremoved-marker",
    ],
    ["a wrapper tag", 'Ich gehe. "Komm mit." </ZANTO_EXPANDED>', "unremoved-marker"],
    ["a changed word of dialogue", 'Ich gehe langsam. "Komm schon mit."', "dialogue-mismatch"],
    ["a dropped passage", "Ich gehe langsam zur Tür.", "dialogue-mismatch"],
    [
      "an unclosed quote after equal dialogue",
      'Ich gehe. "Komm mit." Und „weiter',
      "invalid-quotes",
    ],
    ["a fine expansion", 'Ich gehe langsam zur Tür und öffne sie. "Komm  mit."', ""],
  ])("%s", (_case, result, reason) => {
    expect(validateEnhancement(source, result, "subtle", null)).toEqual({
      valid: reason === "",
      reason,
    });
  });

  it("rejects copied chat context only at the atmospheric level", () => {
    const earlier =
      "Der Regen trommelt auf das alte Blechdach der Hafenkneipe, während draußen die Laternen flackern und die Möwen kreischen.";
    const draft = "Ich trete ein.";
    const copied = `Ich trete ein. ${earlier}`;
    const copies = (s: string, r: string) => copiesChatReference(s, r, [earlier], "de-DE");
    expect(validateEnhancement(draft, copied, "atmospheric", copies).reason).toBe(
      "copied-reference-context",
    );
    expect(validateEnhancement(draft, copied, "subtle", copies).valid).toBe(true);
  });
});

describe("addedTooLittle", () => {
  it.each<[number, number, boolean]>([
    [400, 432, true],
    [400, 433, false],
    [100, 120, true],
    [100, 121, false],
  ])("%i → %i characters", (source, result, little) => {
    expect(addedTooLittle("a".repeat(source), ` ${"b".repeat(result)} `)).toBe(little);
  });
});

describe("extractExpanded", () => {
  it("keeps the wrapped text without fences or chat markers", () => {
    expect(
      extractExpanded(
        "```\n<ZANTO_EXPANDED>Ich <ZANTO_PRIVATE>gehe</ZANTO_PRIVATE>.</ZANTO_EXPANDED>\n```",
      ),
    ).toBe(extractExpanded("Ich gehe."));
    expect(extractExpanded(null)).toBe("");
  });
});

describe("the outcome of two tries", () => {
  const first = (text: string, check = valid) => ({ text, check });
  it.each<
    [
      string,
      { text: string; check: typeof valid },
      { text: string; check: typeof valid },
      string,
      string,
    ]
  >([
    ["a longer valid retry wins", first("kurz"), first("viel länger"), "viel länger", ""],
    ["a shorter valid retry loses", first("viel länger"), first("kurz"), "viel länger", ""],
    ["a valid retry after an invalid first", first("a", quotes), first("b"), "b", ""],
    [
      "the retry's mismatch is kept for review",
      first("a", quotes),
      first("b", mismatch),
      "b",
      "dialogue-mismatch",
    ],
    [
      "the first mismatch when the retry breaks otherwise",
      first("a", mismatch),
      first("b", quotes),
      "a",
      "dialogue-mismatch",
    ],
    [
      "the retry's own failure otherwise",
      first("a", quotes),
      first("b", quotes),
      "b",
      "invalid-quotes",
    ],
  ])("%s", (_case, a, b, text, reason) => {
    const outcome = chooseOutcome(a, b);
    expect([outcome.text, outcome.check.reason]).toEqual([text, reason]);
  });

  it("skips a blank review candidate", () => {
    expect(pickReviewCandidate(null, "  ", true)).toBeNull();
    expect(pickReviewCandidate("eins", " ", true)).toBe("eins");
  });
});
