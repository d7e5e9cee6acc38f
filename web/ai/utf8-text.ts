// The text of a range of UTF-8 bytes, as a decoder of the whole body gives it for that range
// when the range starts and ends at character borders (broken sequences read as U+FFFD).

// Byte order marks stay: the one a body may start with is trimmed with its first line.
const decoder = new TextDecoder("utf-8", { ignoreBOM: true });

export function utf8Text(bytes: Uint8Array, start: number, end: number): string {
  return decoder.decode(bytes.subarray(start, end));
}

/** Up to this many bytes, decoding here costs less than a call into the engine's decoder. */
const SHORT_TEXT_BYTES = 48;

/**
 * `utf8Text` for the short pieces of a stream. Well-formed characters are decoded here; a range
 * with anything else (broken, over-long or surrogate sequences) goes to the decoder whole, so
 * its replacement characters are exactly the decoder's.
 */
export function shortUtf8Text(bytes: Uint8Array, start: number, end: number): string {
  if (end - start > SHORT_TEXT_BYTES) return utf8Text(bytes, start, end);
  let text = "";
  let index = start;
  while (index < end) {
    const lead = bytes[index] as number;
    if (lead < 0x80) {
      text += String.fromCharCode(lead);
      index += 1;
      continue;
    }
    const length = sequenceLength(bytes, index, end);
    if (length === 0) return utf8Text(bytes, start, end);
    text += String.fromCodePoint(codePoint(bytes, index, length));
    index += length;
  }
  return text;
}

/** The length of the well-formed sequence at `at` (a lead byte of 0x80 or more), else 0. */
function sequenceLength(bytes: Uint8Array, at: number, end: number): number {
  const lead = bytes[at] as number;
  // The second byte's range rules out over-long forms, surrogates and code points past U+10FFFF.
  let length: number;
  let low = 0x80;
  let high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) length = 2;
  else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead === 0xe0) low = 0xa0;
    if (lead === 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead === 0xf0) low = 0x90;
    if (lead === 0xf4) high = 0x8f;
  } else return 0;
  if (at + length > end) return 0;
  const second = bytes[at + 1] as number;
  if (second < low || second > high) return 0;
  for (let index = at + 2; index < at + length; index += 1) {
    if (((bytes[index] as number) & 0xc0) !== 0x80) return 0;
  }
  return length;
}

function codePoint(bytes: Uint8Array, at: number, length: number): number {
  let code = (bytes[at] as number) & (0xff >> (length + 1));
  for (let index = at + 1; index < at + length; index += 1) {
    code = (code << 6) | ((bytes[index] as number) & 0x3f);
  }
  return code;
}
