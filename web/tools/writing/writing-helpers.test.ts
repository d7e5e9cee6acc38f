import { describe, expect, it } from "vitest";
import { collectKnownTerms } from "./known-terms";
import { extractCorrected } from "./output-cleaner";
import { outputLanguageName } from "./tool-language";
import { sourceWordOverlap, wordTokens } from "./word-tokens";

describe("extractCorrected", () => {
  it.each<[string, unknown, string]>([
    ["a value that is no text", 42, ""],
    ["the wrapped text", "<ZANTO_CORRECTED>Hallo Welt.</ZANTO_CORRECTED>", "Hallo Welt."],
    [
      "chatter around the tags",
      "Sure!\n<ZANTO_CORRECTED>\nHallo.\n</ZANTO_CORRECTED>\nDone.",
      "Hallo.",
    ],
    ["an opening tag alone", "x <ZANTO_CORRECTED> Rest bleibt", "Rest bleibt"],
    ["a fenced answer", "```text\nHallo Welt.\n```", "Hallo Welt."],
    [
      "fences inside the tags",
      "<ZANTO_CORRECTED>```markdown\n*Hallo*\n```</ZANTO_CORRECTED>",
      "*Hallo*",
    ],
    ["an answer without tags", "  Ich habe ihn nicht gesehen.  ", "Ich habe ihn nicht gesehen."],
  ])("%s", (_case, input, expected) => {
    expect(extractCorrected(input)).toBe(expected);
  });
});

describe("wordTokens and the word overlap", () => {
  it.each<[string, string[]]>([
    ["Don't stop, well-known friend!", ["don't", "stop", "well-known", "friend"]],
    ["L’ami ‑ d’en‐face", ["l’ami", "d’en‐face"]],
    ["ÄPFEL und Ｂirnen 42", ["äpfel", "und", "birnen", "42"]],
    ["--- '' -", []],
  ])("%s", (text, words) => {
    expect(wordTokens(text, "en")).toEqual(words);
  });

  it("matches each result word once and counts a source without words as covered", () => {
    expect(sourceWordOverlap("der der der Hund", "der Hund", "de")).toBe(0.5);
    expect(sourceWordOverlap("...", "anything", "de")).toBe(1);
  });
});

describe("the tools' shared texts", () => {
  it("names the interface language in English, German for an unknown code", () => {
    expect(["de", "pl", "nl", "xx"].map(outputLanguageName)).toEqual([
      "German",
      "Polish",
      "Dutch",
      "German",
    ]);
  });

  it("collects profile names and lore keywords once, first occurrence first", () => {
    const terms = collectKnownTerms(
      [[{ name: "Mira" }, { name: " " }], [{ name: "Tom" }]],
      [{ name: "Hafen", keywords: "Mira, Kai ,, Dock" }],
    );
    expect(terms).toBe("Mira, Tom, Hafen, Kai, Dock");
  });

  it("keeps at most 150 terms and 2,500 characters", () => {
    const many = Array.from({ length: 200 }, (_, index) => ({ name: `Name${index}` }));
    expect(collectKnownTerms([many], []).split(", ")).toHaveLength(150);
    const long = Array.from({ length: 100 }, (_, index) => ({ name: `${"x".repeat(40)}${index}` }));
    expect(collectKnownTerms([long], [])).toHaveLength(2_500);
  });
});
