// A picture of many megabytes reaches the native side in parts, each its own call: encoding it
// for the channel in one piece held the page for over half a second. Joined, the parts are the
// text's JSON text exactly as one `JSON.stringify` of it gives.

/** Texts of this length or more travel in parts of this many characters. */
export const TEXT_PART_CHARS = 1 << 19;

const isHighSurrogate = (code: number) => code >= 0xd800 && code <= 0xdbff;

/** How many parts `text` travels in. */
export function textPartCount(text: string, partChars: number = TEXT_PART_CHARS): number {
  return Math.max(1, Math.ceil(text.length / partChars));
}

/** Where part `index` starts: never between the two halves of a character. */
function partStart(text: string, index: number, partChars: number): number {
  const at = Math.min(index * partChars, text.length);
  return at > 0 && at < text.length && isHighSurrogate(text.charCodeAt(at - 1)) ? at - 1 : at;
}

/**
 * Part `index` of the JSON text of `text`: the first part opens its quote, the last closes it.
 * Each part is made only when asked for, so the page encodes one part at a time.
 */
export function jsonTextPart(
  text: string,
  index: number,
  partChars: number = TEXT_PART_CHARS,
): string {
  const count = textPartCount(text, partChars);
  const start = partStart(text, index, partChars);
  const end = index + 1 >= count ? text.length : partStart(text, index + 1, partChars);
  const json = JSON.stringify(text.slice(start, end));
  return json.slice(index === 0 ? 0 : 1, index + 1 >= count ? json.length : -1);
}
