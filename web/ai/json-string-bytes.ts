// The content of a JSON string as UTF-8 bytes, read as the JSON parser reads the string of the
// decoded text. Escapes are ASCII and so is every byte around them that ends a run, so each run
// between escapes decodes alone as it does in the whole text (a broken sequence ends at the
// backslash or quote after it either way).
import { shortUtf8Text } from "./utf8-text";

const BACKSLASH = 0x5c;
/** The letter of `\uXXXX`, and how many hexadecimal digits follow it. */
export const CODE_UNIT_LETTER = 0x75;
export const CODE_UNIT_DIGITS = 4;

/** The characters of the escapes that stand for one, by the byte after the backslash. */
const ESCAPED = new Map<number, string>([
  [0x22, '"'],
  [0x5c, "\\"],
  [0x2f, "/"],
  [0x62, "\b"],
  [0x66, "\f"],
  [0x6e, "\n"],
  [0x72, "\r"],
  [0x74, "\t"],
]);

/** Whether `byte` may follow a backslash: one of the escapes above or the "u" of `\uXXXX`. */
export function isEscapeLetter(byte: number): boolean {
  return byte === CODE_UNIT_LETTER || ESCAPED.has(byte);
}

/** The value of a hexadecimal digit of `\uXXXX`, or -1. */
export function hexDigitValue(byte: number): number {
  if (byte >= 0x30 && byte <= 0x39) return byte - 0x30;
  const lower = byte | 0x20;
  return lower >= 0x61 && lower <= 0x66 ? lower - 0x57 : -1;
}

/**
 * The text of `bytes[start..end)`, a string's content whose escapes are all whole and valid
 * and that has no quote or control byte outside them. A `\uXXXX` gives its code unit as it
 * stands, so a pair gives its character and a lone surrogate stays, as with the parser.
 */
export function jsonStringText(bytes: Uint8Array, start: number, end: number): string {
  let text = "";
  let run = start;
  let index = start;
  while (index < end) {
    if (bytes[index] !== BACKSLASH) {
      index += 1;
      continue;
    }
    if (index > run) text += shortUtf8Text(bytes, run, index);
    const letter = bytes[index + 1] as number;
    if (letter === CODE_UNIT_LETTER) {
      let unit = 0;
      const digits = index + 2;
      for (let digit = digits; digit < digits + CODE_UNIT_DIGITS; digit += 1) {
        unit = unit * 16 + hexDigitValue(bytes[digit] as number);
      }
      text += String.fromCharCode(unit);
      index = digits + CODE_UNIT_DIGITS;
    } else {
      text += ESCAPED.get(letter) as string;
      index += 2;
    }
    run = index;
  }
  return run < end ? text + shortUtf8Text(bytes, run, end) : text;
}
