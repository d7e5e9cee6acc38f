// Splits a body that arrives in byte chunks into lines at "\n" and reads a line that is an event
// in the learnt frame straight from the chunks, as they come: `data:`, spaces, the frame's text
// before the piece, the piece, the frame's text after it and an optional "\r". Such a line is
// compared with the frame byte by byte and never copied whole; only its piece is kept, escapes
// and all. Trimming the decoded line would leave the event, as `before` and `after` neither start
// nor end with white space, so the piece is what parsing the event gives. Any other line is
// handed on as bytes, to be decoded. "\n" never occurs inside a UTF-8 sequence, so a line decoded
// alone gives exactly the text it has in the decoded body.
import {
  CODE_UNIT_DIGITS,
  CODE_UNIT_LETTER,
  hexDigitValue,
  isEscapeLetter,
} from "./json-string-bytes";
import { PieceTexts } from "./piece-texts";
import type { FrameBytes } from "./stream-event-frame";

/** Where the scanner's lines go. */
export interface ScannedLines {
  /** The frame a line is compared with, asked for as the line starts; null while none is learnt. */
  frame(): FrameBytes | null;
  /** The piece of a line in the frame, decoded. */
  takePiece(text: string): void;
  /** Any other line that is not empty: `bytes[0..length)` without its "\n", valid during the call. */
  takeLine(bytes: Uint8Array, length: number): void;
}

// The parts of a line in the frame, in their order. A line leaves the frame at the first byte
// that does not fit it, and is read on as some other line.
const LINE_START = 0;
const FIELD = 1;
const SPACES = 2;
const BEFORE = 3;
const PIECE = 4;
/** A backslash in the piece: the letter of its escape follows. */
const ESCAPE = 5;
/** The hexadecimal digits of a `\uXXXX` in the piece. */
const CODE_UNIT = 6;
const AFTER = 7;
/** The frame's end: only "\r" or "\n" may follow. */
const END = 8;
/** A "\r" after the frame's end: only "\n" may follow. */
const RETURN = 9;
const OTHER_LINE = 10;

const DATA_FIELD = new TextEncoder().encode("data:");
const LINE_FEED = 0x0a;
const CARRIAGE_RETURN = 0x0d;
const SPACE = 0x20;
const QUOTE = 0x22;
const BACKSLASH = 0x5c;

export class EventLineScanner {
  private part = LINE_START;
  /** How many bytes of the field, `before` or `after` (or digits of a code unit) matched so far. */
  private matched = 0;
  private spaces = 0;
  private frame: FrameBytes | null = null;
  /**
   * The piece so far: the content of a JSON string, bytes of at least 0x20 but no quote, and
   * backslashes only in whole, valid escapes. It starts and ends beside a quote, so it reads
   * alone as it does in the decoded line.
   */
  private readonly piece = new GrowingBytes();
  /** A line out of the frame, copied as it comes. */
  private readonly line = new GrowingBytes();
  private readonly pieces = new PieceTexts();

  constructor(private readonly lines: ScannedLines) {}

  push(chunk: Uint8Array): void {
    let at = 0;
    while (at < chunk.length) at = this.read(chunk, at);
  }

  /** The end of the body: hands on its last line when it did not end with "\n". */
  finish(): void {
    const part = this.part;
    if (part === LINE_START) return;
    if (part === END || part === RETURN) {
      this.takePiece();
      return;
    }
    if (part !== OTHER_LINE) this.leaveFrame();
    this.takeLine();
  }

  /** Reads the current part of the line on from `at`; returns where the next part starts. */
  private read(chunk: Uint8Array, at: number): number {
    switch (this.part) {
      case LINE_START:
        return this.startLine(chunk, at);
      case FIELD:
        return this.match(chunk, at, DATA_FIELD, SPACES);
      case SPACES:
        return this.skipSpaces(chunk, at);
      case BEFORE:
        return this.match(chunk, at, (this.frame as FrameBytes).before, PIECE);
      case PIECE:
        return this.readPiece(chunk, at);
      case ESCAPE:
        return this.readEscape(chunk, at);
      case CODE_UNIT:
        return this.readCodeUnit(chunk, at);
      case AFTER:
        return this.match(chunk, at, (this.frame as FrameBytes).after, END);
      case END:
      case RETURN:
        return this.endLine(chunk, at);
      default:
        return this.copyLine(chunk, at);
    }
  }

  private startLine(chunk: Uint8Array, at: number): number {
    // Every event ends with an empty line: it is nothing to read.
    if (chunk[at] === LINE_FEED) return at + 1;
    this.frame = this.lines.frame();
    this.part = this.frame ? FIELD : OTHER_LINE;
    this.matched = 0;
    this.spaces = 0;
    this.piece.length = 0;
    return at;
  }

  private match(chunk: Uint8Array, at: number, expected: Uint8Array, next: number): number {
    let matched = this.matched;
    let index = at;
    while (index < chunk.length && matched < expected.length) {
      if (chunk[index] !== expected[matched]) {
        this.matched = matched;
        this.leaveFrame();
        return index;
      }
      index += 1;
      matched += 1;
    }
    if (matched === expected.length) {
      this.part = next;
      matched = 0;
    }
    this.matched = matched;
    return index;
  }

  private skipSpaces(chunk: Uint8Array, at: number): number {
    let index = at;
    while (index < chunk.length && chunk[index] === SPACE) index += 1;
    this.spaces += index - at;
    if (index < chunk.length) this.part = BEFORE;
    return index;
  }

  private readPiece(chunk: Uint8Array, at: number): number {
    const piece = this.piece;
    for (let index = at; index < chunk.length; index += 1) {
      const byte = chunk[index] as number;
      if (byte === QUOTE) {
        // The quote is the first byte of `after`.
        this.part = AFTER;
        return index;
      }
      if (byte < 0x20) {
        this.leaveFrame();
        return index;
      }
      piece.push(byte);
      if (byte === BACKSLASH) {
        this.part = ESCAPE;
        return index + 1;
      }
    }
    return chunk.length;
  }

  private readEscape(chunk: Uint8Array, at: number): number {
    const letter = chunk[at] as number;
    if (!isEscapeLetter(letter)) {
      this.leaveFrame();
      return at;
    }
    this.piece.push(letter);
    this.part = letter === CODE_UNIT_LETTER ? CODE_UNIT : PIECE;
    this.matched = 0;
    return at + 1;
  }

  private readCodeUnit(chunk: Uint8Array, at: number): number {
    const digit = chunk[at] as number;
    if (hexDigitValue(digit) === -1) {
      this.leaveFrame();
      return at;
    }
    this.piece.push(digit);
    this.matched += 1;
    if (this.matched === CODE_UNIT_DIGITS) {
      this.part = PIECE;
      this.matched = 0;
    }
    return at + 1;
  }

  private endLine(chunk: Uint8Array, at: number): number {
    const byte = chunk[at];
    if (byte === LINE_FEED) {
      this.takePiece();
      return at + 1;
    }
    if (byte === CARRIAGE_RETURN && this.part === END) {
      this.part = RETURN;
      return at + 1;
    }
    this.leaveFrame();
    return at;
  }

  private copyLine(chunk: Uint8Array, at: number): number {
    const line = this.line;
    for (let index = at; index < chunk.length; index += 1) {
      const byte = chunk[index] as number;
      if (byte === LINE_FEED) {
        this.takeLine();
        return index + 1;
      }
      line.push(byte);
    }
    return chunk.length;
  }

  /** Everything read of the line matched the frame: it is written out as the line's start. */
  private leaveFrame(): void {
    const { part, matched, line } = this;
    const frame = this.frame as FrameBytes;
    line.append(DATA_FIELD, part === FIELD ? matched : DATA_FIELD.length);
    for (let space = 0; space < this.spaces; space += 1) line.push(SPACE);
    if (part >= BEFORE) line.append(frame.before, part === BEFORE ? matched : frame.before.length);
    if (part >= PIECE) line.append(this.piece.bytes, this.piece.length);
    if (part >= AFTER) line.append(frame.after, part === AFTER ? matched : frame.after.length);
    if (part === RETURN) line.push(CARRIAGE_RETURN);
    this.part = OTHER_LINE;
  }

  private takePiece(): void {
    this.part = LINE_START;
    this.lines.takePiece(this.pieces.text(this.piece.bytes, 0, this.piece.length));
  }

  private takeLine(): void {
    const line = this.line;
    const length = line.length;
    this.part = LINE_START;
    line.length = 0;
    this.lines.takeLine(line.bytes, length);
  }
}

/** Bytes that grow by doubling, so a line that spans many chunks costs its length once. */
class GrowingBytes {
  bytes = new Uint8Array(256);
  length = 0;

  push(byte: number): void {
    if (this.length === this.bytes.length) this.grow(this.length + 1);
    this.bytes[this.length++] = byte;
  }

  /** Appends `source[0..count)`. */
  append(source: Uint8Array, count: number): void {
    if (this.length + count > this.bytes.length) this.grow(this.length + count);
    for (let index = 0; index < count; index += 1)
      this.bytes[this.length++] = source[index] as number;
  }

  private grow(needed: number): void {
    let size = this.bytes.length * 2;
    while (size < needed) size *= 2;
    const grown = new Uint8Array(size);
    grown.set(this.bytes.subarray(0, this.length));
    this.bytes = grown;
  }
}
