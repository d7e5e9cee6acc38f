import { describe, expect, it } from "vitest";
import { validateProofreading } from "./proofreading-validation";

const letters = (count: number) => "a".repeat(count);

describe("validateProofreading", () => {
  it.each<[string, string, string, string]>([
    ["an empty answer", "Hallo Welt", "  ", "empty response"],
    ["an echoed source wrapper", "Hallo", "<zanto_source>Hallo", "unremoved output marker"],
    ["a closing correction tag", "Hallo", "Hallo</ZANTO_CORRECTED>", "unremoved output marker"],
    ["200 → 135 characters", letters(200), letters(135), "implausible length ratio 0.68"],
    ["200 → 280 characters", letters(200), letters(280), "implausible length ratio 1.40"],
    ["100 → 49 characters", letters(100), letters(49), "implausible short-text length ratio 0.49"],
    ["100 → 55 characters", letters(100), letters(55), ""],
    ["39 → 1 character", letters(39), "a", ""],
    [
      "a report in place of the text",
      "Hallo du, wie geht es dir heute?",
      "Here is the corrected text: Hallo.",
      "assistant commentary instead of corrected text",
    ],
    ["a sentence that starts like a report", "I havent seen him.", "I haven't seen him.", ""],
    ["a source that itself starts like a report", "I have seen him.", "I have seen him!", ""],
    [
      "a rewrite that drops the source's words",
      "eins zwei drei vier fünf sechs sieben acht neun zehn",
      "one two three four five six seven eight nine ten",
      "insufficient source-word overlap 0.00",
    ],
  ])("%s", (_case, source, result, reason) => {
    expect(validateProofreading(source, result, "de")).toEqual({ valid: reason === "", reason });
  });

  it("measures the trimmed texts", () => {
    expect(validateProofreading(`   ${letters(100)}   `, ` ${letters(55)} `, "de").valid).toBe(
      true,
    );
  });
});
