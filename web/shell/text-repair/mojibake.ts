// Text that was UTF-8 but got read as Windows-1252 shows up as runs like "FranÃ§ais". Turning
// each character back into its Windows-1252 byte and decoding those bytes as UTF-8 undoes one
// such layer; text that went wrong several times over loses one layer per pass.

/** The characters Windows-1252 puts at the bytes 0x80 to 0x9F (five of them are undefined). */
export const CP1252_EXTRA_BYTES: ReadonlyMap<string, number> = new Map([
  ["€", 0x80],
  ["‚", 0x82],
  ["ƒ", 0x83],
  ["„", 0x84],
  ["…", 0x85],
  ["†", 0x86],
  ["‡", 0x87],
  ["ˆ", 0x88],
  ["‰", 0x89],
  ["Š", 0x8a],
  ["‹", 0x8b],
  ["Œ", 0x8c],
  ["Ž", 0x8e],
  ["‘", 0x91],
  ["’", 0x92],
  ["“", 0x93],
  ["”", 0x94],
  ["•", 0x95],
  ["–", 0x96],
  ["—", 0x97],
  ["˜", 0x98],
  ["™", 0x99],
  ["š", 0x9a],
  ["›", 0x9b],
  ["œ", 0x9c],
  ["ž", 0x9e],
  ["Ÿ", 0x9f],
]);

/** Â Ã â ï ð lead most mis-decoded sequences; U+FFFD marks bytes that were lost already. */
export const MOJIBAKE_MARKERS: ReadonlySet<string> = new Set(["Â", "Ã", "â", "ï", "ð", "\uFFFD"]);

const MAX_PASSES = 6;

/** The Windows-1252 byte a character stands for, if any. */
export function cp1252Byte(character: string): number | undefined {
  const codePoint = character.codePointAt(0) ?? 0;
  return codePoint <= 0xff ? codePoint : CP1252_EXTRA_BYTES.get(character);
}

/** 4 for every marker character and 2 for every C1 control character; 0 means clean. */
export function mojibakeScore(text: string): number {
  let score = 0;
  for (const character of text) {
    if (MOJIBAKE_MARKERS.has(character)) score += 4;
    else if (character >= "\u0080" && character <= "\u009f") score += 2;
  }
  return score;
}

function decodeStrictUtf8(bytes: readonly number[]): string | null {
  try {
    // A byte-order mark at the start is dropped by the decoder.
    return new TextDecoder("utf-8", { fatal: true }).decode(Uint8Array.from(bytes));
  } catch {
    return null;
  }
}

function bytesOf(characters: readonly string[]): number[] | null {
  const bytes: number[] = [];
  for (const character of characters) {
    const byte = cp1252Byte(character);
    if (byte === undefined) return null;
    bytes.push(byte);
  }
  return bytes;
}

/** Re-decodes the whole text at once; null when a character has no byte or the bytes are not UTF-8. */
export function redecodeWhole(text: string): string | null {
  const bytes = bytesOf(Array.from(text));
  return bytes ? decodeStrictUtf8(bytes) : null;
}

function sequenceLength(leadByte: number | undefined): number {
  if (leadByte === undefined) return 0;
  if (leadByte >= 0xc2 && leadByte <= 0xdf) return 2;
  if (leadByte >= 0xe0 && leadByte <= 0xef) return 3;
  if (leadByte >= 0xf0 && leadByte <= 0xf4) return 4;
  return 0;
}

function decodeSequence(characters: readonly string[]): string | null {
  const bytes = bytesOf(characters);
  if (!bytes || bytes.slice(1).some((byte) => byte < 0x80 || byte > 0xbf)) return null;
  return decodeStrictUtf8(bytes);
}

/**
 * Repairs every well-formed UTF-8 sequence on its own and leaves the rest alone, so one broken
 * spot (or a character that never was mojibake) does not block the others.
 */
export function repairSequences(text: string): string {
  const characters = Array.from(text);
  let repaired = "";
  let changed = false;
  let index = 0;
  while (index < characters.length) {
    const current = characters[index] ?? "";
    const length = sequenceLength(cp1252Byte(current));
    const decoded =
      length > 0 && index + length <= characters.length
        ? decodeSequence(characters.slice(index, index + length))
        : null;
    if (decoded === null) {
      repaired += current;
      index += 1;
    } else {
      repaired += decoded;
      index += length;
      changed = true;
    }
  }
  return changed ? repaired : text;
}

/** The text with up to six layers of mis-decoding removed, or the text unchanged. */
export function repairMojibake(text: string): string {
  let current = text;
  for (let pass = 0; pass < MAX_PASSES && mojibakeScore(current) !== 0; pass += 1) {
    const piecewise = repairSequences(current);
    if (piecewise !== current) {
      current = piecewise;
      continue;
    }
    const whole = redecodeWhole(current);
    if (!whole || whole.includes("\uFFFD") || mojibakeScore(whole) >= mojibakeScore(current)) {
      break;
    }
    current = whole;
  }
  return current;
}
