import { isMeasureQuote, QUOTE_PAIRS } from "./quote-pairs";

// Strict mode splits a player's turn into what others can hear (text in double quotation marks),
// what they can see (text between single asterisks) and private thought (everything else).
// Unbalanced delimiters always resolve towards privacy.

export type SegmentKind = "spoken" | "observable" | "private";

export interface StrictSegment {
  kind: SegmentKind;
  text: string;
}

export const SCENE_TRANSITION = "[scene transition]";

function isSingleAsterisk(text: string, index: number): boolean {
  return text[index] === "*" && text[index - 1] !== "*" && text[index + 1] !== "*";
}

function lastSingleAsterisk(text: string): number {
  for (let index = text.length - 1; index >= 0; index--) {
    if (isSingleAsterisk(text, index)) return index;
  }
  return -1;
}

function appendSegment(segments: StrictSegment[], kind: SegmentKind, text: string): void {
  if (text.trim() === "") return;
  const last = segments[segments.length - 1];
  if (last?.kind !== kind) {
    segments.push({ kind, text });
    return;
  }
  const joinsDirectly = /\s$/.test(last.text) || /^\s/.test(text);
  last.text += (joinsDirectly ? "" : "\n") + text;
}

export function segmentStrictInput(text: string): StrictSegment[] {
  const segments: StrictSegment[] = [];
  const partnerLimit = lastSingleAsterisk(text);
  let kind: SegmentKind = "private";
  let closers: readonly string[] | null = null;
  let inAction = false;
  let buffer = "";
  const flush = () => {
    appendSegment(segments, kind, buffer);
    buffer = "";
  };

  for (let index = 0; index < text.length; index++) {
    const char = text.charAt(index);
    if (closers) {
      if (closers.includes(char)) {
        flush();
        kind = "private";
        closers = null;
      } else buffer += char;
      continue;
    }
    if (inAction) {
      if (isSingleAsterisk(text, index)) {
        flush();
        kind = "private";
        inAction = false;
      } else buffer += char;
      continue;
    }
    if (text.startsWith("***", index)) {
      flush();
      appendSegment(segments, "observable", SCENE_TRANSITION);
      index += 2;
      continue;
    }
    if (isSingleAsterisk(text, index) && index < partnerLimit) {
      flush();
      kind = "observable";
      inAction = true;
      continue;
    }
    const closing = QUOTE_PAIRS.get(char);
    if (closing && !isMeasureQuote(text, index)) {
      flush();
      kind = "spoken";
      closers = closing;
      continue;
    }
    buffer += char;
  }

  if (closers) appendSegment(segments, "private", buffer);
  else flush();
  return segments;
}
