import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { isMeasureQuote, QUOTE_PAIRS } from "./quote-pairs";
import {
  SCENE_TRANSITION,
  segmentStrictInput,
  type SegmentKind,
  type StrictSegment,
} from "./strict-segmentation";

// The segmenter once kept its state in a closure and read each passage's end on the next turn
// of its loop. It is kept here as the reference the segmenter must answer exactly like.

function referenceIsSingleAsterisk(text: string, index: number): boolean {
  return text[index] === "*" && text[index - 1] !== "*" && text[index + 1] !== "*";
}

/** The first single asterisk at or after `from`, or -1. */
function nextSingleAsterisk(text: string, from: number): number {
  for (let at = text.indexOf("*", from); at !== -1; at = text.indexOf("*", at + 1)) {
    if (referenceIsSingleAsterisk(text, at)) return at;
  }
  return -1;
}

function lastSingleAsterisk(text: string): number {
  for (
    let at = text.lastIndexOf("*");
    at !== -1;
    at = at === 0 ? -1 : text.lastIndexOf("*", at - 1)
  ) {
    if (referenceIsSingleAsterisk(text, at)) return at;
  }
  return -1;
}

/** The first of these one-character marks at or after `from`, or -1. */
function nextOf(text: string, marks: readonly string[], from: number): number {
  let first = -1;
  for (const mark of marks) {
    const at = text.indexOf(mark, from);
    if (at !== -1 && (first === -1 || at < first)) first = at;
  }
  return first;
}

/** Every character that can start a passage outside one: an asterisk or an opening quote. */
const REFERENCE_OPENINGS = new RegExp(
  `[*${[...QUOTE_PAIRS.keys()].map((mark) => mark.replace(/[\\\]^-]/g, "\\$&")).join("")}]`,
  "g",
);

function appendSegment(segments: StrictSegment[], kind: SegmentKind, text: string): void {
  if (text.trim() === "") return;
  const last = segments[segments.length - 1];
  if (last?.kind !== kind) {
    segments.push({ kind, text });
    return;
  }
  const joinsDirectly = /\s$/.test(last.text) || /^\s/.test(text);
  last.text += (joinsDirectly ? "" : "\n") + text;
}

function referenceSegments(text: string): StrictSegment[] {
  const segments: StrictSegment[] = [];
  const partnerLimit = lastSingleAsterisk(text);
  let kind: SegmentKind = "private";
  let closers: readonly string[] | null = null;
  let inAction = false;
  // Where the text of the segment being read starts: just past the last delimiter.
  let start = 0;
  const endSegment = (end: number, next: SegmentKind, after: number) => {
    appendSegment(segments, kind, text.slice(start, end));
    kind = next;
    start = after;
  };

  for (let index = 0; index < text.length;) {
    if (closers || inAction) {
      const end = closers ? nextOf(text, closers, index) : nextSingleAsterisk(text, index);
      if (end === -1) break;
      endSegment(end, "private", end + 1);
      closers = null;
      inAction = false;
      index = end + 1;
      continue;
    }
    REFERENCE_OPENINGS.lastIndex = index;
    const found = REFERENCE_OPENINGS.exec(text);
    if (!found) break;
    index = found.index;
    const closing = QUOTE_PAIRS.get(text.charAt(index));
    if (text.startsWith("***", index)) {
      endSegment(index, "private", index + 3);
      appendSegment(segments, "observable", SCENE_TRANSITION);
      index += 3;
    } else if (referenceIsSingleAsterisk(text, index) && index < partnerLimit) {
      endSegment(index, "observable", index + 1);
      inAction = true;
      index += 1;
    } else if (closing && !isMeasureQuote(text, index)) {
      endSegment(index, "spoken", index + 1);
      closers = closing;
      index += 1;
    } else index += 1;
  }

  if (closers) appendSegment(segments, "private", text.slice(start));
  else appendSegment(segments, kind, text.slice(start));
  return segments;
}

describe("segmentStrictInput", () => {
  it("segments every text as the reference does", () => {
    // Delimiters of every kind, doubled, tripled and unbalanced, measures, blanks and words.
    const piece = fc.constantFrom(
      ...["*", "**", "***", "****", '"', "„", "“", "”", "«", "»", "‹", "›", "5", '5"', " ", "\n"],
      ...["Wort", "leise", " \t ", ".", ",", "a*b", "\u00a0"],
    );
    const text = fc.array(piece, { maxLength: 20 }).map((pieces) => pieces.join(""));
    const examples: [string][] = [["„a“ *b* c"], ["*a* ***b"], ["“a” „b"], ['„a" 5" b']];
    fc.assert(
      fc.property(text, (one) => {
        expect(segmentStrictInput(one)).toEqual(referenceSegments(one));
      }),
      { examples, numRuns: 3000 },
    );
  });
});
