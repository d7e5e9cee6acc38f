// What of a text is spoken: marker-free, without emphasis stars, on one line; and, when no
// narrator voice reads the rest, only the passages in quotation marks.
import { QUOTE_PAIRS } from "../../chat";
import { stripMarkers } from "../../records";

export function cleanSpeechText(text: string): string {
  return stripMarkers(text).replaceAll("*", "").replace(/\s+/g, " ").trim();
}

/** The quoted passages, each cleaned, one per line; a quote left open runs to the end. */
export function extractSpokenDialogue(text: string): string {
  const passages: string[] = [];
  let closers: readonly string[] | null = null;
  let passage = "";
  const keep = () => {
    const cleaned = cleanSpeechText(passage);
    if (cleaned !== "") passages.push(cleaned);
    passage = "";
  };
  for (const char of text) {
    if (closers === null) {
      closers = QUOTE_PAIRS.get(char) ?? null;
    } else if (closers.includes(char)) {
      keep();
      closers = null;
    } else {
      passage += char;
    }
  }
  if (closers !== null) keep();
  return passages.join("\n");
}
