import { isMeasureQuote, QUOTE_PAIRS } from "../../chat";

// Direct speech in a draft: the quoted passages, their protection by numbered tokens before the
// draft goes to the model, and their restoration from the original afterwards.

export interface QuotedSpan {
  /** Index of the opening quote. */
  readonly start: number;
  /** Index after the closing quote. */
  readonly end: number;
  /** The passage including both quote marks. */
  readonly text: string;
}

export interface ProtectedPassage {
  readonly token: string;
  readonly text: string;
}

export function protectedToken(number: number): string {
  return `[[ZANTO_PROTECTED_DIALOGUE_${number}]]`;
}

/** One pass, no nesting: inside a quotation only its own closing quotes count. */
export function findQuotedSpans(text: string): QuotedSpan[] {
  const spans: QuotedSpan[] = [];
  let openAt = -1;
  let closers: readonly string[] = [];
  for (let index = 0; index < text.length; index++) {
    const character = text.charAt(index);
    if (openAt < 0) {
      if (character === '"' && isMeasureQuote(text, index)) continue;
      const accepted = QUOTE_PAIRS.get(character);
      if (accepted) {
        openAt = index;
        closers = accepted;
      }
    } else if (closers.includes(character)) {
      spans.push({ start: openAt, end: index + 1, text: text.slice(openAt, index + 1) });
      openAt = -1;
    }
  }
  return spans;
}

export function quotedPassages(text: string): string[] {
  return findQuotedSpans(text).map((span) => span.text);
}

/** The spoken words of every passage, compared across white space and width variants. */
export function normalizedDialogue(text: string): string[] {
  return findQuotedSpans(text).map((span) =>
    span.text.slice(1, -1).normalize("NFKC").replace(/\s+/g, " ").trim(),
  );
}

/** Splices replacements into the text, from the last span to the first, literally. */
function replaceSpans(
  text: string,
  spans: readonly QuotedSpan[],
  replacement: (rank: number) => string,
): string {
  let out = text;
  for (let rank = spans.length - 1; rank >= 0; rank--) {
    const span = spans[rank];
    if (span) out = out.slice(0, span.start) + replacement(rank) + out.slice(span.end);
  }
  return out;
}

export function protectDialogue(draft: string): {
  text: string;
  passages: ProtectedPassage[];
} {
  const spans = findQuotedSpans(draft);
  const passages = spans.map((span, rank) => ({
    token: protectedToken(rank + 1),
    text: span.text,
  }));
  return { text: replaceSpans(draft, spans, (rank) => protectedToken(rank + 1)), passages };
}

/** A token that is missing or repeated stays where it is; the check then rejects the text. */
export function restoreDialogue(text: string, passages: readonly ProtectedPassage[]): string {
  let out = text;
  for (const passage of passages) {
    const first = out.indexOf(passage.token);
    if (first < 0 || out.indexOf(passage.token, first + 1) >= 0) continue;
    out = out.slice(0, first) + passage.text + out.slice(first + passage.token.length);
  }
  return out;
}

/** With as many passages in both, the result's passages become the source's exactly. */
export function reimposeSourceQuotes(source: string, result: string): string {
  const sourceSpans = findQuotedSpans(source);
  const resultSpans = findQuotedSpans(result);
  if (sourceSpans.length !== resultSpans.length) return result;
  return replaceSpans(result, resultSpans, (rank) => sourceSpans[rank]?.text ?? "");
}
