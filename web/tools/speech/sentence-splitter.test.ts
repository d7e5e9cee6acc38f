import { describe, expect, it } from "vitest";
import { createSentenceSplitter, endsWithAbbreviation, type SpeechRole } from "./sentence-splitter";
import { streamSegment, type StreamVoices } from "./stream-segments";

function split(pieces: readonly string[]): [string, SpeechRole][] {
  const out: [string, SpeechRole][] = [];
  const splitter = createSentenceSplitter((text, role) => out.push([text, role]));
  for (const piece of pieces) splitter.feed(piece);
  splitter.finish();
  return out.filter(([text]) => text.trim() !== "");
}

function inPieces(text: string, size: number): string[] {
  const pieces: string[] = [];
  for (let i = 0; i < text.length; i += size) pieces.push(text.slice(i, i + size));
  return pieces;
}

describe("sentence splitter", () => {
  it.each([
    ["Wait! Really? Yes… done", ["Wait!", "Really?", "Yes…", "done"]],
    ["Dr. Who came. Then", ["Dr. Who came.", "Then"]],
    ["DR. x and z. B. st. ok. End", ["DR. x and z. B. st. ok.", "End"]],
    ["Pi is 3.14 exactly. Next", ["Pi is 3.14 exactly.", "Next"]],
    ["word. next", ["word.", "next"]],
  ])("%s", (text, sentences) => {
    expect(split(inPieces(text, 3)).map(([sentence]) => sentence.trim())).toEqual(sentences);
  });

  it("separates narration from quoted speech, the quotes themselves dropped", () => {
    const out = split(["She smiles. He waits. „Hello there“ she says."]);
    expect(out.map(([text, role]) => [text.trim(), role])).toEqual([
      ["She smiles.", "narrator"],
      ["He waits.", "narrator"],
      ["Hello there", "character"],
      ["she says.", "narrator"],
    ]);
  });

  it("ends a long sentence at a clause sign from 420 characters on", () => {
    const head = "a".repeat(419);
    expect(split([`${head}, rest goes on`]).map(([s]) => s.length)).toEqual([421, 12]);
    // Before 420 characters a comma does not cut.
    expect(split([`${"a".repeat(100)}, b`]).length).toBe(1);
  });

  it.each([
    // The last blank at or before index 420 stands at 300: the piece keeps it.
    ["blank at 300", `${"a".repeat(300)} ${"b".repeat(179)}`, 301],
    // A blank before index 180 is too early: the cut falls after 420 characters.
    ["blank at 100", `${"a".repeat(100)} ${"b".repeat(379)}`, 420],
    ["no blank", "c".repeat(480), 420],
  ])("cuts 480 characters without a sentence sign: %s", (_name, text, first) => {
    const out = split([text, "d"]);
    expect(out[0]![0].length).toBe(first);
    expect(out.map(([s]) => s).join("")).toBe(`${text}d`);
  });

  it("cuts a reply the same way whatever pieces it arrives in", () => {
    const reply = [
      "Sie nickt. „Komm, Dr. Berg!“ Er zählt 3.5 Münzen, z. B. alte.",
      `${"lange Rede ohne Ende ".repeat(30)}, und weiter ${"x".repeat(500)} „offen`,
      "»Ja?« sagt er… \t\u00a0dann\u2003geht er. 🙂 Fertig. ",
    ].join(" ");
    const whole = split([reply]);
    expect(whole.length).toBeGreaterThan(10);
    for (const size of [1, 2, 5, 7, 64, 481]) {
      expect(split(inPieces(reply, size))).toEqual(whole);
    }
  });

  it.each([
    ["z.", true],
    ["see u. ", true],
    ["Mrs.", true],
    ["e.g.", true],
    ["word.", false],
    ["drdr.", false],
    ["no dot", false],
  ])("endsWithAbbreviation(%s) is %s", (text, expected) => {
    expect(endsWithAbbreviation(text)).toBe(expected);
  });
});

describe("stream segments", () => {
  const reply = 'The door opens. Rain falls. "Come in!" said Mara.';
  const withNarrator: StreamVoices = {
    character: "c.wav",
    narrator: "n.wav",
    narratorEnabled: true,
  };
  const withoutNarrator: StreamVoices = {
    character: "c.wav",
    narrator: "",
    narratorEnabled: false,
  };

  const segments = (voices: StreamVoices) =>
    split([reply])
      .map(([text, role]) => streamSegment(text, role, voices))
      .filter((segment) => segment !== null);

  it("speaks only the quoted sentence without a narrator voice", () => {
    expect(segments(withoutNarrator)).toEqual([{ text: "Come in!", role: "character" }]);
  });

  it("speaks narration and dialogue in order with a narrator voice", () => {
    expect(segments(withNarrator)).toEqual([
      { text: "The door opens.", role: "narrator" },
      { text: "Rain falls.", role: "narrator" },
      { text: "Come in!", role: "character" },
      { text: "said Mara.", role: "narrator" },
    ]);
  });

  it("drops pieces without a letter or digit and roles without a voice", () => {
    expect(streamSegment(" ... ", "narrator", withNarrator)).toBeNull();
    expect(streamSegment("Hi", "character", { ...withNarrator, character: " " })).toBeNull();
  });
});
