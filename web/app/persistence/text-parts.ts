import { jsonTextPart as jsonPart, textPartCount as partCount } from "../../shell/text-parts";

// A picture of many megabytes reaches the native side in parts, each its own call: encoding it
// for the channel in one piece held the page for over half a second. Joined, the parts are the
// text's JSON text exactly as one `JSON.stringify` of it gives.

/** Texts of this length or more travel in parts of this many characters. */
export const TEXT_PART_CHARS = 1 << 19;

/** How many parts `text` travels in. */
export function textPartCount(text: string, partChars: number = TEXT_PART_CHARS): number {
  return partCount(text, partChars);
}

/** Part `index` of the JSON text of `text`, made only when asked for. */
export function jsonTextPart(
  text: string,
  index: number,
  partChars: number = TEXT_PART_CHARS,
): string {
  return jsonPart(text, index, partChars);
}
