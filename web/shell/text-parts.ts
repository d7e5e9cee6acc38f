// Long texts cross the window's channel in parts: a channel message is copied whole at several
// steps in both processes, so one message of many megabytes costs many times its size.

const isHighSurrogate = (code: number) => code >= 0xd800 && code <= 0xdbff;

/** How many parts of `partChars` characters `text` is cut into; an empty text is one part. */
export function textPartCount(text: string, partChars: number): number {
  return Math.max(1, Math.ceil(text.length / partChars));
}

/** Where part `index` starts: never between the two halves of a character. */
function partStart(text: string, index: number, partChars: number): number {
  const at = Math.min(index * partChars, text.length);
  return at > 0 && at < text.length && isHighSurrogate(text.charCodeAt(at - 1)) ? at - 1 : at;
}

/**
 * Part `index` of `text`; the parts in order are the text. Each is made only when asked for,
 * so a caller holds one part at a time.
 */
export function textPart(text: string, index: number, partChars: number): string {
  const end =
    index + 1 >= textPartCount(text, partChars)
      ? text.length
      : partStart(text, index + 1, partChars);
  return text.slice(partStart(text, index, partChars), end);
}

/**
 * Part `index` of the JSON text of `text`: the first part opens its quote, the last closes it.
 * Joined, the parts are `JSON.stringify(text)` exactly, and no part is made before it is asked for.
 */
export function jsonTextPart(text: string, index: number, partChars: number): string {
  const json = JSON.stringify(textPart(text, index, partChars));
  const last = index + 1 >= textPartCount(text, partChars);
  return json.slice(index === 0 ? 0 : 1, last ? json.length : -1);
}
