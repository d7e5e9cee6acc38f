// Markers are names in braces: "{name}", "{count}". Values go in as plain text in one pass, so a
// value that itself contains "{count}" or "$&" is shown exactly as it was given.

const MARKER = /\{([A-Za-z]+)\}/g;

export type PlaceholderValues = Readonly<Record<string, string | number>>;

/** Fills every marker that has a value; markers without one stay as they are. */
export function fillPlaceholders(text: string, values: PlaceholderValues): string {
  return text.replace(MARKER, (marker, name: string) =>
    Object.hasOwn(values, name) ? String(values[name]) : marker,
  );
}
