// Readers of the stored shell settings. Every one turns an unknown or malformed stored text into
// the setting's default (or keeps the current value where that is the rule); none fails.

export const AUTO_LOCK_MINUTES = [0, 5, 15, 30, 60] as const;
export const DEFAULT_AUTO_LOCK_MINUTES = 15;

/** A stored switch that is off unless stored as "true". */
export function onlyWhenTrue(text: string | null): boolean {
  return text === "true";
}

/** A stored switch that is on unless stored as "false". */
export function unlessFalse(text: string | null): boolean {
  return text !== "false";
}

/** 0, 5, 15, 30 or 60 minutes; anything else, an absent or empty value included, is 15. */
export function normalizeAutoLockMinutes(value: unknown): number {
  // Number(null) and Number("") are 0, which would switch the lock off for a missing value.
  const minutes =
    typeof value === "number" || (typeof value === "string" && value.trim() !== "")
      ? Number(value)
      : Number.NaN;
  return AUTO_LOCK_MINUTES.find((choice) => choice === minutes) ?? DEFAULT_AUTO_LOCK_MINUTES;
}
