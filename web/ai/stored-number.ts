// Stored settings arrive as whatever an older version or a hand-edited backup wrote: a JSON
// number, decimal text, or something else entirely.

const DECIMAL_TEXT = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:e[+-]?\d+)?$/i;

/** A number or text holding a decimal number, by its value; anything else gives NaN. */
export function numberOrNaN(value: unknown): number {
  if (typeof value === "number") return value;
  if (typeof value === "string") {
    const text = value.trim();
    return DECIMAL_TEXT.test(text) ? Number(text) : Number.NaN;
  }
  return Number.NaN;
}

/**
 * Like `numberOrNaN`, and the loose readings of the sampling values: empty text, null and false
 * read as 0 and true as 1.
 */
export function looseNumberOrNaN(value: unknown): number {
  if (value === null || value === false) return 0;
  if (value === true) return 1;
  if (typeof value === "string" && value.trim() === "") return 0;
  return numberOrNaN(value);
}

export function clamp(value: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, value));
}
