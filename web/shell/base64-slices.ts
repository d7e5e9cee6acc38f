// Base64 for pictures of many megabytes, a slice at a time: between two slices the caller's
// `pause` lets the page paint and answer, so no single task holds it for the whole picture.

/** Bytes per encoded slice: a multiple of 3, so no slice but the last needs padding. */
export const BASE64_SLICE_BYTES = 3 << 19;
/** Characters per decoded slice: the Base64 of exactly one encoded slice. */
const BASE64_SLICE_CHARS = (BASE64_SLICE_BYTES / 3) * 4;

const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const CODES = Uint8Array.from(ALPHABET, (letter) => letter.charCodeAt(0));
const PADDING = "=".charCodeAt(0);
/** Each letter's six bits; anything outside the alphabet counts as zero bits. */
const VALUES = new Uint8Array(128);
for (let index = 0; index < ALPHABET.length; index += 1) VALUES[CODES[index] ?? 0] = index;

const code = (bits: number) => CODES[bits & 63] ?? PADDING;
const bitsOf = (text: string, at: number) => VALUES[text.charCodeAt(at) & 127] ?? 0;

/** The Base64 of `bytes`, written through `letters`, which holds at least a slice's letters. */
function encodeSlice(bytes: Uint8Array, letters: Uint8Array): string {
  const out = letters.subarray(0, Math.ceil(bytes.length / 3) * 4);
  let at = 0;
  let index = 0;
  for (; index + 2 < bytes.length; index += 3) {
    const triple =
      ((bytes[index] ?? 0) << 16) | ((bytes[index + 1] ?? 0) << 8) | (bytes[index + 2] ?? 0);
    out[at++] = code(triple >> 18);
    out[at++] = code(triple >> 12);
    out[at++] = code(triple >> 6);
    out[at++] = code(triple);
  }
  const rest = bytes.length - index;
  if (rest > 0) {
    const triple = ((bytes[index] ?? 0) << 16) | (rest === 2 ? (bytes[index + 1] ?? 0) << 8 : 0);
    out[at++] = code(triple >> 18);
    out[at++] = code(triple >> 12);
    out[at++] = rest === 2 ? code(triple >> 6) : PADDING;
    out[at] = PADDING;
  }
  return new TextDecoder("latin1").decode(out);
}

/**
 * The data URL of `bytes` of media type `type`, its Base64 as `btoa` gives it, encoded one slice
 * per task. The URL is one flat text: a Base64 joined to its head afterwards would be copied
 * whole, in one task, by the first step that reads a character of it.
 */
export async function dataUrlOfBytes(
  type: string,
  bytes: Uint8Array,
  pause: () => Promise<void>,
): Promise<string> {
  const slices = [`data:${type};base64,`];
  // One buffer for every slice's letters: a new one per slice adds tens of megabytes for the
  // collector to sweep at the size cap.
  const letters = new Uint8Array(Math.ceil(Math.min(bytes.length, BASE64_SLICE_BYTES) / 3) * 4);
  for (let start = 0; start < bytes.length; start += BASE64_SLICE_BYTES) {
    if (start > 0) await pause();
    slices.push(encodeSlice(bytes.subarray(start, start + BASE64_SLICE_BYTES), letters));
  }
  if (slices.length <= 2) return slices.join("");
  // Joining copies the whole text: a task of its own, apart from the caller's next step too.
  await pause();
  const text = slices.join("");
  await pause();
  return text;
}

/** How many bytes the Base64 in `text` from `start` holds, its padding left out. */
function decodedLength(text: string, start: number): number {
  let end = text.length;
  while (end > start && text.charCodeAt(end - 1) === PADDING) end -= 1;
  return Math.floor(((end - start) * 3) / 4);
}

/** The bytes of the Base64 in `text` from `start` to its end, decoded one slice per task. */
export async function bytesOfBase64(
  text: string,
  start: number,
  pause: () => Promise<void>,
): Promise<Uint8Array<ArrayBuffer>> {
  const bytes = new Uint8Array(decodedLength(text, start));
  let at = 0;
  for (let from = start; from < text.length; from += BASE64_SLICE_CHARS) {
    if (from > start) await pause();
    const to = Math.min(from + BASE64_SLICE_CHARS, text.length);
    for (let index = from; index < to; index += 4) {
      const quad =
        (bitsOf(text, index) << 18) |
        (bitsOf(text, index + 1) << 12) |
        (bitsOf(text, index + 2) << 6) |
        bitsOf(text, index + 3);
      if (at < bytes.length) bytes[at++] = quad >> 16;
      if (at < bytes.length) bytes[at++] = (quad >> 8) & 255;
      if (at < bytes.length) bytes[at++] = quad & 255;
    }
  }
  return bytes;
}
