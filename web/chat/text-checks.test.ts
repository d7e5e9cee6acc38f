import { describe, expect, it } from "vitest";
import {
  type ChatMessage,
  guessLanguage,
  isInLanguage,
  outputLanguageLine,
  countWords,
} from "../records";
import { leaksPrivateText, recentMessagesForContext } from "./private-guard";
import { findQuoteProblems } from "./quote-problems";
import { copiesReferenceContext } from "./reference-copy";

describe("leaksPrivateText", () => {
  const sentence28 = "Ich habe den Schlüssel dabei"; // 28 characters
  it.each([
    ["blank candidate", "   ", ["Ein sehr geheimer Gedanke über Verrat."], "", false],
    ["no private text", "Ein sehr geheimer Gedanke über Verrat.", [], "", false],
    [
      "27-character sentence repeated",
      `Er sagt: ${sentence28.slice(1)}.`,
      [sentence28.slice(1)],
      sentence28,
      false,
    ],
    [
      "28-character sentence repeated, other case",
      `Er sagt: ${sentence28.toUpperCase()}!`,
      [sentence28],
      sentence28,
      true,
    ],
    [
      "private terms all public",
      "Hinter dem Wandteppich liegt der Geheimgang zur Schatzkammer.",
      ["Wandteppich Geheimgang Schatzkammer"],
      "Der Wandteppich verbirgt einen Geheimgang zur Schatzkammer.",
      false,
    ],
    [
      "two long private-only terms",
      "Vielleicht ist es die Schatzkammer hinter dem Wandteppich?",
      ["Schatzkammer Wandteppich"],
      "",
      true,
    ],
    ["one long private-only term", "Die Schatzkammer ist leer.", ["Schatzkammer Dolch"], "", false],
    [
      "three short shared terms of many",
      "Dolch, Gift und Ring liegen bereit.",
      ["Dolch Gift Ring Mond Turm Pfad Fels Moos Bach Hain Burg"],
      "",
      false,
    ],
    [
      "three short shared terms that are a third",
      "Dolch, Gift und Ring liegen bereit.",
      ["Dolch Gift Ring Mond Turm"],
      "",
      true,
    ],
  ])("%s", (_, candidate, privateTexts, publicText, leaks) => {
    expect(leaksPrivateText(candidate, privateTexts, publicText, "de")).toBe(leaks);
  });
});

describe("recentMessagesForContext", () => {
  const secret = "Ich verstecke die Schatzkarte unter dem Wandteppich";
  const messages: ChatMessage[] = [
    { role: "system", content: "alt", charId: null },
    ...Array.from({ length: 21 }, (): ChatMessage => ({ role: "ai", content: "…", charId: "c" })),
    { role: "user", content: `${secret}. "Guten Abend." *setzt sich*`, charId: null },
    { role: "ai", content: "Sie weiß von der Schatzkarte unter dem Wandteppich.", charId: "c" },
    { role: "ai", content: "Guten Abend, setz dich.", charId: "c" },
  ];

  it("keeps the last 24, shows human turns publicly and empties replies that leak", () => {
    const recent = recentMessagesForContext(messages, "strict", "de");
    expect(recent).toHaveLength(24);
    expect(recent[0]?.role).toBe("ai");
    expect(recent.slice(-3).map((message) => message.content)).toEqual([
      "Guten Abend. setzt sich",
      "",
      "Guten Abend, setz dich.",
    ]);
    expect(messages[22]?.content).toContain("Schatzkarte");
  });

  it("changes nothing but the view of human turns in classic mode", () => {
    const recent = recentMessagesForContext(messages, "classic", "de");
    expect(recent.slice(-2).map((message) => message.content)).toEqual([
      "Sie weiß von der Schatzkarte unter dem Wandteppich.",
      "Guten Abend, setz dich.",
    ]);
  });
});

describe("findQuoteProblems", () => {
  it.each([
    ["„Hallo“", []],
    ['„Hallo"', []],
    ["«Hallo»", []],
    ["»Hallo«", []],
    ["„Hallo”", []],
    ['Er ist 6" groß.', []],
    [
      "“Hallo“",
      [
        { kind: "unclosed", index: 0, found: "“", expected: ["”"] },
        { kind: "unclosed", index: 6, found: "“", expected: ["”"] },
      ],
    ],
    ["Ein « allein", [{ kind: "unclosed", index: 4, found: "«", expected: ["»"] }]],
    [
      "„a «b",
      [
        { kind: "unclosed", index: 0, found: "„", expected: ["“", "”", '"'] },
        { kind: "unclosed", index: 3, found: "«", expected: ["»"] },
      ],
    ],
    ["«a” b»", [{ kind: "mismatched", index: 2, found: "”", expected: ["»"] }]],
    ["a ” b", [{ kind: "mismatched", index: 2, found: "”", expected: [] }]],
    // Inside a quotation a quote after a digit closes it; only outside it is a measure.
    ['"Das misst 5" breit', []],
  ])("%j", (text, problems) => {
    expect(findQuoteProblems(text)).toEqual(problems);
  });
});

describe("language check", () => {
  it.each([
    ["seven words", "the cat and the dog are here", ""],
    [
      "English prose",
      "The knight rode to the castle and he was tired when he arrived at the gate.",
      "en",
    ],
    ["German prose", "Der Ritter ritt zur Burg und er war müde, als er am Tor ankam.", "de"],
    // German scores 6 (die ×3, und, ist, nicht) and Dutch 5 (de, het, ook, maar, dat):
    // a lead of one hit and a ratio of 1.2 decide nothing.
    [
      "close call",
      "die die die und ist nicht de het ook maar dat alpha beta gamma delta epsilon zeta eta theta iota",
      "",
    ],
  ])("guesses %s", (_, text, language) => {
    expect(guessLanguage(text)).toBe(language);
  });

  it("counts words with apostrophes and hyphens as one", () => {
    expect(countWords("  It's a well-known fact, 42 times. ")).toBe(6);
  });

  it("finds a foreign paragraph in a longer text", () => {
    const german = "Der Ritter ritt zur Burg und er war müde, als er am Tor ankam.";
    const english = "The knight rode to the castle and he was tired when he arrived at the gate.";
    expect(isInLanguage(german, "de")).toBe(true);
    expect(isInLanguage(`${german}\n\n${english}`, "de")).toBe(false);
    expect(isInLanguage("Kurz und gut.", "en")).toBe(true);
    expect(isInLanguage(english, "xx")).toBe(true);
  });

  it("names English for an unsupported code", () => {
    expect(outputLanguageLine("xx")).toMatch(
      /^MANDATORY OUTPUT LANGUAGE: English\. Every natural-language/,
    );
    expect(outputLanguageLine("fr")).toContain("written only in Français.");
  });
});

describe("copiesReferenceContext", () => {
  const reference =
    "The old lighthouse keeper climbed the spiral stairs every evening to light the great lamp above the harbour.";
  const source = "Mara walked along the pier and looked at the ships in the quiet evening light.";

  it.each([
    ["a copied reference passage", `${source} ${reference}`, true],
    [
      "an own rewrite",
      "Mara strolled down the pier, watching the ships rest in the soft glow of evening.",
      false,
    ],
  ])("%s", (_, result, copied) => {
    expect(copiesReferenceContext(source, result, [reference], "en-GB")).toBe(copied);
  });
});
