import { describe, expect, it } from "vitest";
import {
  findQuotedSpans,
  normalizedDialogue,
  protectDialogue,
  reimposeSourceQuotes,
  restoreDialogue,
} from "./quoted-spans";

describe("findQuotedSpans", () => {
  it.each<[string, string, string[]]>([
    ["straight quotes", 'Er sagt "Hallo" und "Tschüss".', ['"Hallo"', '"Tschüss"']],
    ["German quotes closed by a straight one", '„Hallo" und „Ja“', ['„Hallo"', "„Ja“"]],
    ["an inch mark before a blank", 'Ein 12" Brett, dann "Los!"', ['"Los!"']],
    ["an inch mark before a comma", 'Maß 3.5", "gut"', ['"gut"']],
    ["no nesting inside a quotation", "»Er rief „Halt“ laut«", ["»Er rief „Halt“ laut«"]],
    ["a quotation left open", 'Sie sagt "nie mehr', []],
  ])("%s", (_case, text, passages) => {
    expect(findQuotedSpans(text).map((span) => span.text)).toEqual(passages);
  });

  it("gives each span's bounds", () => {
    expect(findQuotedSpans('a "b" c')).toEqual([{ start: 2, end: 5, text: '"b"' }]);
  });

  it("compares dialogue across width and white-space variants", () => {
    expect(normalizedDialogue('"  Ｈallo \n  du  " und „ja“')).toEqual(["Hallo du", "ja"]);
  });
});

describe("dialogue protection", () => {
  const draft = 'Ich nicke. "Geh, $& sofort!" Dann: „Nein.“ Und «Gut».';

  it("replaces every passage by its numbered token and restores it byte for byte", () => {
    const { text, passages } = protectDialogue(draft);
    expect(text).toBe(
      "Ich nicke. [[ZANTO_PROTECTED_DIALOGUE_1]] Dann: [[ZANTO_PROTECTED_DIALOGUE_2]] Und [[ZANTO_PROTECTED_DIALOGUE_3]].",
    );
    expect(passages.map((passage) => passage.text)).toEqual([
      '"Geh, $& sofort!"',
      "„Nein.“",
      "«Gut»",
    ]);
    expect(restoreDialogue(`Langsam. ${text}`, passages)).toBe(`Langsam. ${draft}`);
  });

  it("leaves a repeated or missing token in place", () => {
    const { passages } = protectDialogue(draft);
    const answer =
      "[[ZANTO_PROTECTED_DIALOGUE_1]] [[ZANTO_PROTECTED_DIALOGUE_2]] [[ZANTO_PROTECTED_DIALOGUE_2]]";
    expect(restoreDialogue(answer, passages)).toBe(
      '"Geh, $& sofort!" [[ZANTO_PROTECTED_DIALOGUE_2]] [[ZANTO_PROTECTED_DIALOGUE_2]]',
    );
  });

  it("puts the source's passages back over rewritten ones when the counts match", () => {
    const result = 'Er lächelt. "Geh jetzt!" Dann leise: "Nein!" Und "Gut".';
    expect(reimposeSourceQuotes(draft, result)).toBe(
      'Er lächelt. "Geh, $& sofort!" Dann leise: „Nein.“ Und «Gut».',
    );
    expect(reimposeSourceQuotes(draft, 'Nur "eins".')).toBe('Nur "eins".');
  });
});
