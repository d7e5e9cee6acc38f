// Quotation marks that open a passage of speech and the marks that may close it. Player text,
// quote validation, the writing tools and speech output all read speech by this one table.

export const QUOTE_PAIRS: ReadonlyMap<string, readonly string[]> = new Map([
  ['"', ['"']],
  ["„", ["“", "”", '"']],
  ["“", ["”"]],
  ["«", ["»"]],
  ["»", ["«"]],
  ["‹", ["›"]],
  ["›", ["‹"]],
]);

export const QUOTE_CHARACTERS: ReadonlySet<string> = new Set(
  [...QUOTE_PAIRS].flatMap(([opening, closing]) => [opening, ...closing]),
);

const MEASURE_FOLLOWERS = new Set([",", ".", ";", ":", "!", "?", ")", "]", "}"]);

/**
 * Whether the straight double quote at `index` marks inches or another measure (5" or 2,5")
 * rather than opening speech: it follows a digit and ends the word.
 */
export function isMeasureQuote(text: string, index: number): boolean {
  if (text[index] !== '"') return false;
  const before = text[index - 1];
  if (before === undefined || before < "0" || before > "9") return false;
  const after = text[index + 1];
  return after === undefined || /\s/.test(after) || MEASURE_FOLLOWERS.has(after);
}
