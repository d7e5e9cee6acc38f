// @vitest-environment node
// How long cutting a long streamed reply into sentences takes, fed in the small pieces a
// streamed reply arrives in. The first run is the one a user meets: the code is not yet
// optimised then, so it is measured on its own before the warm runs.
import { bench, describe } from "vitest";
import { createSentenceSplitter } from "./sentence-splitter";

const REPLY_CHARS = 200_000;
const PIECE_CHARS = 5;

/** Narration, dialogue in several quote styles, abbreviations, numbers and a clause run-on. */
const PASSAGES = [
  "Die Straße glänzt im Regen, und Mira lächelt. ",
  "„Komm herein, Dr. Berg, es ist kalt draußen!“ ",
  "Sie zählt 3.5 Münzen ab, z. B. die alten aus Silber. ",
  "»Wartest du schon lange?« fragt er leise… ",
  `${"und dann, ohne ein weiteres Wort zu sagen, geht sie weiter durch die Gassen ".repeat(8)}. `,
  '"Nein", sagt sie. ',
];

function reply(): string {
  let text = "";
  for (let index = 0; text.length < REPLY_CHARS; index += 1) {
    text += PASSAGES[index % PASSAGES.length] as string;
  }
  return text.slice(0, REPLY_CHARS);
}

const pieces: string[] = [];
const text = reply();
for (let at = 0; at < text.length; at += PIECE_CHARS) pieces.push(text.slice(at, at + PIECE_CHARS));

function splitWhole(): number {
  let sentences = 0;
  const splitter = createSentenceSplitter(() => {
    sentences += 1;
  });
  for (const piece of pieces) splitter.feed(piece);
  splitter.finish();
  return sentences;
}

describe("sentence splitter", () => {
  bench(
    `cold: ${REPLY_CHARS} characters in ${PIECE_CHARS}-character pieces`,
    () => {
      splitWhole();
    },
    { iterations: 1, warmupIterations: 0, time: 0, warmupTime: 0, throws: true },
  );
  bench(
    `warm: ${REPLY_CHARS} characters in ${PIECE_CHARS}-character pieces`,
    () => {
      splitWhole();
    },
    { iterations: 20, warmupIterations: 3, throws: true },
  );
});
