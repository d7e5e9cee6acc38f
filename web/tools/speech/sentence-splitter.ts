// Cuts a streamed reply into sentences as it arrives: quotation marks switch between narration
// and dialogue, a sentence ends at "!", "?", "…" or a "." before white space (not after an
// abbreviation), and long runs are cut at a clause sign from 420 characters on, at 480 always.
import { QUOTE_CHARACTERS, QUOTE_PAIRS } from "../../chat";

export type SpeechRole = "narrator" | "character";

export const CLAUSE_CUT_LENGTH = 420;
export const HARD_CUT_LENGTH = 480;
const SHORTEST_BLANK_CUT = 180;

const ABBREVIATION = /\b(?:[a-z]|bzw|ca|nr|dr|prof|mr|mrs|ms|st)\.$/i;
const WHITE_SPACE = /\s/;
/**
 * The characters that can change anything besides the length: white space, the sentence signs
 * and the quotation marks. The runs between them are taken over whole, found by the pattern
 * engine instead of a step of script per character, which matters most before the script has
 * been optimised, in the first reply spoken.
 */
const SIGNIFICANT = new RegExp(
  `[\\s!?…${[...QUOTE_CHARACTERS].map((char) => `\\u${char.charCodeAt(0).toString(16).padStart(4, "0")}`).join("")}]`,
  "g",
);

// The tests below run for every character of a reply, so they look at single characters that
// are kept aside instead of reading the buffer, which a string built by appending would have to
// copy into one piece on every read.
function isWhiteSpace(char: string): boolean {
  const code = char.charCodeAt(0);
  if (code === 0x20 || code === 0x0a) return true;
  // Below U+1680 only the no-break space is white space among the printable characters.
  if (code > 0x20 && code < 0x1680 && code !== 0xa0) return false;
  return WHITE_SPACE.test(char);
}

function isClauseSign(char: string): boolean {
  return char === "," || char === ";" || char === ":";
}

/** The text ends in an initial ("z.") or a known abbreviation, whose "." ends no sentence. */
export function endsWithAbbreviation(text: string): boolean {
  return ABBREVIATION.test(text.trimEnd());
}

export interface SentenceSplitter {
  /** Takes the next piece of the reply; complete sentences go to `emit` at once. */
  feed(text: string): void;
  /** The reply is complete: the rest is emitted and any open quotation left. */
  finish(): void;
}

/** `emit` receives raw sentence text with its role; deciding what is spoken is the caller's. */
export function createSentenceSplitter(
  emit: (text: string, role: SpeechRole) => void,
): SentenceSplitter {
  // The sentence being collected is `buffer` followed by the part of the current piece from
  // `from` up to the character in hand: ordinary characters are taken over as one slice when
  // something happens, not one by one.
  let buffer = "";
  let size = 0;
  let piece = "";
  let from = 0;
  /** The last character collected, and the last one that is not white space. */
  let last = "";
  let lastVisible = "";
  let role: SpeechRole = "narrator";
  let closers: readonly string[] | null = null;

  /** Moves the piece's characters before `to` into the buffer. */
  const collect = (to: number) => {
    if (to > from) buffer += piece.slice(from, to);
    from = to;
  };

  const restart = (rest: string) => {
    buffer = rest;
    size = rest.length;
    last = rest.charAt(rest.length - 1);
    const visible = rest.trimEnd();
    lastVisible = visible.charAt(visible.length - 1);
  };

  const flush = () => {
    const sentence = buffer;
    restart("");
    emit(sentence, role);
  };

  /** The character at `at` has been counted into the sentence; `before` preceded it. */
  const checkBoundary = (char: string, at: number, white: boolean, before: string) => {
    if (char === "!" || char === "?" || char === "…") {
      collect(at + 1);
      flush();
    } else if (white && lastVisible === ".") {
      collect(at + 1);
      if (!endsWithAbbreviation(buffer)) flush();
    } else if (size >= CLAUSE_CUT_LENGTH && white && isClauseSign(before)) {
      collect(at + 1);
      flush();
    } else if (size >= HARD_CUT_LENGTH) {
      hardCut(at);
    }
  };

  /** The sentence has reached its longest with the character at `at`: a piece of it goes. */
  const hardCut = (at: number) => {
    collect(at + 1);
    const blank = buffer.lastIndexOf(" ", CLAUSE_CUT_LENGTH);
    const cut = blank >= SHORTEST_BLANK_CUT ? blank + 1 : CLAUSE_CUT_LENGTH;
    const sentence = buffer.slice(0, cut);
    restart(buffer.slice(cut));
    emit(sentence, role);
  };

  /** Ordinary characters from `at` to `end`: only the length can end a sentence among them. */
  const takeRun = (at: number, end: number) => {
    let start = at;
    while (start < end) {
      // After every character the sentence is shorter than the hard cut, so `room` is positive.
      const room = HARD_CUT_LENGTH - size;
      const stop = Math.min(end, start + room);
      size += stop - start;
      last = piece.charAt(stop - 1);
      lastVisible = last;
      if (size >= HARD_CUT_LENGTH) hardCut(stop - 1);
      start = stop;
    }
  };

  /** A quotation mark that opens or closes: it ends the sentence and is not kept. */
  const switchQuotation = (char: string, at: number): boolean => {
    const opened = closers === null ? QUOTE_PAIRS.get(char) : undefined;
    if (closers !== null ? !closers.includes(char) : opened === undefined) return false;
    collect(at);
    from = at + 1;
    flush();
    closers = opened ?? null;
    role = opened === undefined ? "narrator" : "character";
    return true;
  };

  return {
    feed(text) {
      piece = text;
      from = 0;
      // Every sign that matters lies in the Basic Multilingual Plane, so the piece is walked in
      // UTF-16 units; a surrogate half is an ordinary character.
      for (let at = 0; at < text.length; at += 1) {
        SIGNIFICANT.lastIndex = at;
        const found = SIGNIFICANT.exec(text);
        const next = found === null ? text.length : found.index;
        takeRun(at, next);
        if (next >= text.length) break;
        at = next;
        const char = text.charAt(at);
        if (switchQuotation(char, at)) continue;
        const white = isWhiteSpace(char);
        const before = last;
        size += 1;
        last = char;
        if (!white) lastVisible = char;
        checkBoundary(char, at, white, before);
      }
      collect(text.length);
      piece = "";
      from = 0;
    },
    finish() {
      flush();
      closers = null;
      role = "narrator";
    },
  };
}
