import { isMeasureQuote, QUOTE_PAIRS } from "./quote-pairs";

// Strict mode splits a player's turn into what others can hear (text in double quotation marks),
// what they can see (text between single asterisks) and private thought (everything else).
// Unbalanced delimiters always resolve towards privacy.

export type SegmentKind = "spoken" | "observable" | "private";

export interface StrictSegment {
  kind: SegmentKind;
  text: string;
}

export const SCENE_TRANSITION = "[scene transition]";

const ASTERISK = 0x2a;

// Neighbours are read only inside the text: a read past either end, which the engine answers
// with NaN, throws away the optimised segmenter the first time a turn starts or ends with one.
function isSingleAsterisk(text: string, index: number): boolean {
  return (
    text.charCodeAt(index) === ASTERISK &&
    (index === 0 || text.charCodeAt(index - 1) !== ASTERISK) &&
    (index + 1 === text.length || text.charCodeAt(index + 1) !== ASTERISK)
  );
}

/** The first single asterisk at or after `from`, or -1. */
function nextSingleAsterisk(text: string, from: number): number {
  for (let at = text.indexOf("*", from); at !== -1; at = text.indexOf("*", at + 1)) {
    if (isSingleAsterisk(text, at)) return at;
  }
  return -1;
}

function lastSingleAsterisk(text: string): number {
  for (
    let at = text.lastIndexOf("*");
    at !== -1;
    at = at === 0 ? -1 : text.lastIndexOf("*", at - 1)
  ) {
    if (isSingleAsterisk(text, at)) return at;
  }
  return -1;
}

/** The first of these one-character marks at or after `from`, or -1. */
function nextOf(text: string, marks: readonly string[], from: number): number {
  let first = -1;
  for (let mark = 0; mark < marks.length; mark++) {
    const at = text.indexOf(marks[mark] as string, from);
    if (at !== -1 && (first === -1 || at < first)) first = at;
  }
  return first;
}

/** Every character that can start a passage outside one: an asterisk or an opening quote. */
const OPENINGS = new RegExp(
  `[*${[...QUOTE_PAIRS.keys()].map((mark) => mark.replace(/[\\\]^-]/g, "\\$&")).join("")}]`,
  "g",
);

/** The closing marks of each opening quote, by its UTF-16 unit. */
const CLOSERS_BY_UNIT: ReadonlyMap<number, readonly string[]> = new Map(
  [...QUOTE_PAIRS].map(([opening, closers]) => [opening.charCodeAt(0), closers]),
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

// Long chats segment thousands of turns on their first request, so the text is searched for the
// next delimiter rather than read character by character, each passage is taken as one slice,
// and the loop keeps its place in plain locals.
export function segmentStrictInput(text: string): StrictSegment[] {
  const segments: StrictSegment[] = [];
  const partnerLimit = lastSingleAsterisk(text);
  // Where the private text being read starts: just past the last passage.
  let start = 0;
  let index = 0;
  while (index < text.length) {
    // Every opening is one unit long, so where the search stopped tells where it matched.
    OPENINGS.lastIndex = index;
    if (!OPENINGS.test(text)) break;
    const at = OPENINGS.lastIndex - 1;
    if (text.startsWith("***", at)) {
      appendSegment(segments, "private", text.slice(start, at));
      appendSegment(segments, "observable", SCENE_TRANSITION);
      start = index = at + 3;
      continue;
    }
    let kind: SegmentKind;
    let end: number;
    const closing = CLOSERS_BY_UNIT.get(text.charCodeAt(at));
    if (isSingleAsterisk(text, at) && at < partnerLimit) {
      kind = "observable";
      end = nextSingleAsterisk(text, at + 1);
    } else if (closing && !isMeasureQuote(text, at)) {
      kind = "spoken";
      end = nextOf(text, closing, at + 1);
    } else {
      index = at + 1;
      continue;
    }
    appendSegment(segments, "private", text.slice(start, at));
    if (end === -1) {
      // Only speech can stay open (an action opens only before its partner): the rest is private.
      appendSegment(segments, "private", text.slice(at + 1));
      return segments;
    }
    appendSegment(segments, kind, text.slice(at + 1, end));
    start = index = end + 1;
  }
  appendSegment(segments, "private", text.slice(start));
  return segments;
}
