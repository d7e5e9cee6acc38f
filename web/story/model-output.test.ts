import { describe, expect, it } from "vitest";
import {
  contentToText,
  findJsonCandidates,
  parseModelJson,
  stripThinkAndFences,
} from "./model-output";
import { dedupeSentences, repetitionRatio, splitSentences } from "./sentence-measures";
import { extractSummaryFallback } from "./summary-fallback";

const FENCE = "```";

describe("parseModelJson", () => {
  it.each([
    ["plain object", '{"summary": "A"}', { summary: "A" }],
    [
      "unclosed reasoning before a fence",
      `<think>hmm {"summary": "wrong"}\n${FENCE}json\n{"summary": "A"}\n${FENCE}`,
      { summary: "A" },
    ],
    [
      "closed reasoning before a fenced block",
      `<THINK a=1>x</think>\n${FENCE}json\n{"summary": "A"}\n${FENCE}`,
      { summary: "A" },
    ],
    ["text around the object", 'Here it is: {"summary": "A"} Hope it helps.', { summary: "A" }],
    [
      "first readable of two objects",
      '{broken: [} {"summary": "A"} {"summary": "B"}',
      { summary: "A" },
    ],
    [
      "fenced block before a larger later span",
      `${FENCE}{"a": 1}${FENCE} {"a": 2, "b": {"c": 3}}`,
      { a: 1 },
    ],
    ["bare list of findings", '[{"claim": "x"}]', { issues: [{ claim: "x" }] }],
    ["braces inside strings", '{"summary": "a } b { c"}', { summary: "a } b { c" }],
    [
      "raw line break, bare key, trailing comma, Python words",
      '{summary: "Zeile eins\nZeile zwei True", "ok": True, "n": None,}',
      { summary: "Zeile eins\nZeile zwei true", ok: true, n: null },
    ],
    ["typographic quotes", "{“summary”: “A”}", { summary: "A" }],
    ["an object given as content parts", [{ type: "text", text: '{"a":' }, '"b"}'], { a: "b" }],
  ])("%s", (_, output, expected) => {
    expect(parseModelJson(output)).toEqual(expected);
  });

  it.each([
    ["42"],
    ['"text"'],
    [""],
    ["<think>never closed and nothing after"],
    ["no json at all"],
  ])("reads nothing from %j", (output) => {
    expect(parseModelJson(output)).toBeUndefined();
  });

  it("lists fenced blocks first, then balanced spans, each once", () => {
    expect(findJsonCandidates(`[1] ${FENCE}json\n{"a":1}\n${FENCE} {"a":1} {`)).toEqual([
      '{"a":1}',
      "[1]",
    ]);
  });

  it("reads text out of content shapes", () => {
    expect(contentToText({ content: "c" })).toBe("c");
    expect(contentToText(["a", { text: "b" }, { other: 1 }, 7])).toBe("a\nb");
    expect(contentToText(5)).toBe("");
    expect(stripThinkAndFences(`${FENCE}markdown\nhallo\n${FENCE}`)).toBe("hallo");
  });
});

describe("extractSummaryFallback", () => {
  it.each([
    ["labelled summary before events", "Summary: Mara flieht. Events: nichts", "Mara flieht."],
    [
      "quoted JSON-like prose",
      '"section_summary": "Mara flieht.\\nSie rennt.", "key_events": []',
      "Mara flieht. Sie rennt.",
    ],
    [
      "heading before the events",
      "Zusammenfassung: Mara flieht.\n## Ereignisse:\n- x",
      "Mara flieht.",
    ],
    ["prose without labels", "Mara flieht. Mara flieht.", "Mara flieht."],
    ["a brace without labels", '{"broken": ', ""],
  ])("%s", (_, output, summary) => {
    expect(extractSummaryFallback(output, "de")).toBe(summary);
  });
});

describe("sentence measures", () => {
  it("splits at sentence ends and line breaks", () => {
    expect(splitSentences("Eins. Zwei!\n\nDrei?  Vier")).toEqual([
      "Eins.",
      "Zwei!",
      "Drei?",
      "Vier",
    ]);
  });

  it.each([
    ["case and punctuation", "Mara öffnet die Tür. mara öffnet die tür!", "Mara öffnet die Tür."],
    [
      "the same seven words in another order",
      "Mara öffnet langsam die schwere alte Tür. Die schwere alte Tür öffnet Mara langsam.",
      "Mara öffnet langsam die schwere alte Tür.",
    ],
    [
      "short sentences differing in a word",
      "Mara öffnet die Tür. Mara schließt die Tür.",
      "Mara öffnet die Tür. Mara schließt die Tür.",
    ],
    [
      "repeats across paragraphs",
      "Eins ist da.\nZwei auch.\n\nEins ist da.",
      "Eins ist da. Zwei auch.",
    ],
  ])("dedupeSentences drops repeats: %s", (_, text, expected) => {
    expect(dedupeSentences(text, "de")).toBe(expected);
  });

  it("measures the share of repeated sentences", () => {
    const half =
      "Mara öffnet langsam die schwere alte Tür. Der Wind trägt kalten Regen in den Flur.";
    expect(repetitionRatio(`${half} ${half}`, "de")).toBeCloseTo(0.5);
    expect(repetitionRatio("Kurz hier. Auch kurz. Kurz hier.", "de")).toBe(0);
  });
});
