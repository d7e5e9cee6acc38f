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

/** Where the pattern, which matches one unit, first matches at or after `from`, or -1. */
function nextMatch(pattern: RegExp, text: string, from: number): number {
  pattern.lastIndex = from;
  return pattern.test(text) ? pattern.lastIndex - 1 : -1;
}

/** Any one of these one-unit marks, for a search that starts at its `lastIndex`. */
function anyOf(marks: readonly string[]): RegExp {
  return new RegExp(`[${marks.map((mark) => mark.replace(/[\\\]^-]/g, "\\$&")).join("")}]`, "g");
}

/** Every character that can start a passage outside one: an asterisk or an opening quote. */
const OPENINGS = anyOf(["*", ...QUOTE_PAIRS.keys()]);

/** The closing marks of each opening quote, by its UTF-16 unit, found in one search. */
const CLOSERS_BY_UNIT: ReadonlyMap<number, RegExp> = new Map(
  [...QUOTE_PAIRS].map(([opening, closers]) => [opening.charCodeAt(0), anyOf(closers)]),
);
const STRAIGHT_QUOTE = 0x22;

/**
 * Receives a turn's segments in order, each once it is whole, together with what the reader
 * collects them into; a function made once, so reading a turn makes no closure.
 */
export type SegmentVisitor<T> = (into: T, kind: SegmentKind, text: string) => void;

/** The segment being read, handed on once a piece of another kind follows or the text ends. */
interface PendingSegment<T> {
  kind: SegmentKind | null;
  text: string;
  into: T;
  visit: SegmentVisitor<T>;
}

function appendPiece<T>(pending: PendingSegment<T>, kind: SegmentKind, text: string): void {
  if (text.length === 0 || text.trim() === "") return;
  if (pending.kind !== kind) {
    if (pending.kind !== null) pending.visit(pending.into, pending.kind, pending.text);
    pending.kind = kind;
    pending.text = text;
    return;
  }
  const joinsDirectly = /\s$/.test(pending.text) || /^\s/.test(text);
  pending.text += (joinsDirectly ? "" : "\n") + text;
}

function finish<T>(pending: PendingSegment<T>): void {
  if (pending.kind !== null) pending.visit(pending.into, pending.kind, pending.text);
}

/**
 * Hands the turn's segments, as `segmentStrictInput` lists them, to `visit` in order. Long chats
 * segment thousands of turns on their first request, so the text is searched for the next
 * delimiter rather than read character by character, each passage is taken as one slice, the
 * loop keeps its place in plain locals, and a reader that keeps only what it needs of each
 * segment builds no list of them.
 */
export function visitStrictSegments<T>(text: string, into: T, visit: SegmentVisitor<T>): void {
  const pending: PendingSegment<T> = { kind: null, text: "", into, visit };
  // Where the private text being read starts: just past the last passage.
  let start = 0;
  let index = 0;
  while (index < text.length) {
    // Every opening is one unit long, so where the search stopped tells where it matched.
    OPENINGS.lastIndex = index;
    if (!OPENINGS.test(text)) break;
    const at = OPENINGS.lastIndex - 1;
    const unit = text.charCodeAt(at);
    let kind: SegmentKind;
    let end: number;
    if (unit === ASTERISK) {
      if (text.startsWith("***", at)) {
        appendPiece(pending, "private", text.slice(start, at));
        appendPiece(pending, "observable", SCENE_TRANSITION);
        start = index = at + 3;
        continue;
      }
      // An action opens only before its partner: an asterisk without one after it is private.
      end = isSingleAsterisk(text, at) ? nextSingleAsterisk(text, at + 1) : -1;
      if (end === -1) {
        index = at + 1;
        continue;
      }
      kind = "observable";
    } else {
      // Every other opening is a quote; a straight one may mark a measure instead.
      if (unit === STRAIGHT_QUOTE && isMeasureQuote(text, at)) {
        index = at + 1;
        continue;
      }
      kind = "spoken";
      end = nextMatch(CLOSERS_BY_UNIT.get(unit) as RegExp, text, at + 1);
    }
    appendPiece(pending, "private", text.slice(start, at));
    if (end === -1) {
      // Only speech can stay open: the rest is private.
      appendPiece(pending, "private", text.slice(at + 1));
      finish(pending);
      return;
    }
    appendPiece(pending, kind, text.slice(at + 1, end));
    start = index = end + 1;
  }
  appendPiece(pending, "private", text.slice(start));
  finish(pending);
}

function listSegment(segments: StrictSegment[], kind: SegmentKind, text: string): void {
  segments.push({ kind, text });
}

export function segmentStrictInput(text: string): StrictSegment[] {
  const segments: StrictSegment[] = [];
  visitStrictSegments(text, segments, listSegment);
  return segments;
}
