// Large texts inside records (pictures as data URLs, up to 45,000,000 characters) travel to the
// native side apart from the records that hold them: a record's JSON text is cut where such a
// text stands, and the native side, which keeps each large text under an id, splices it back in
// when it stores the record. So a record that changes around an unchanged picture sends only its
// own small text, and two records holding the same picture send it once.

/** Strings of this length or more are kept apart from their records. */
export const LARGE_TEXT_CHARS = 65_536;

/** A large text under the id the native side keeps it by. */
export interface LargeText {
  id: string;
  value: string;
}

/**
 * A JSON text with large texts between its parts: parts[0], the JSON of values[0], parts[1], …
 * There is always one part more than values.
 */
export interface SplicedText {
  parts: readonly string[];
  values: readonly LargeText[];
}

function holdsLargeText(value: unknown): boolean {
  if (typeof value === "string") return value.length >= LARGE_TEXT_CHARS;
  if (Array.isArray(value)) return value.some(holdsLargeText);
  if (typeof value === "object" && value !== null) return Object.values(value).some(holdsLargeText);
  return false;
}

/** The whole JSON text of a spliced text. */
export function joinedText({ parts, values }: SplicedText): string {
  let text = parts[0] ?? "";
  values.forEach((value, index) => {
    text += JSON.stringify(value.value) + (parts[index + 1] ?? "");
  });
  return text;
}

export interface LargeTexts {
  /** `value`'s compact JSON text, cut around its large texts. */
  encode: (value: unknown) => SplicedText;
  /** After an encode of the whole state: only the large texts it used keep their ids. */
  keepOnly: (used: Iterable<LargeText>) => void;
  /**
   * As `encode`, for a value whose large texts the native side already holds under `ids`, in
   * the order they stand in its text: they keep those ids. Null when the value holds another
   * number of large texts than `ids` names.
   */
  adopt: (value: unknown, ids: readonly string[]) => SplicedText | null;
}

/** `idPrefix` keeps the ids of two encoders apart. */
export function createLargeTexts(idPrefix: string): LargeTexts {
  // Stands in the JSON text where a large text was; no text of a record can hold it by chance.
  const marker = `zanto-large-text:${crypto.randomUUID()}`;
  const quotedMarker = JSON.stringify(marker);
  let known = new Map<string, LargeText>();
  let counter = 0;
  const largeText = (value: string) => {
    let text = known.get(value);
    if (text === undefined) {
      counter += 1;
      text = { id: `${idPrefix}.text.${counter}`, value };
      known.set(value, text);
    }
    return text;
  };
  /** The value's text cut around its large texts; null when it holds the marker itself. */
  const cut = (value: unknown) => {
    const found: string[] = [];
    const text = JSON.stringify(value, (_key, item: unknown) => {
      if (typeof item !== "string" || item.length < LARGE_TEXT_CHARS) return item;
      found.push(item);
      return marker;
    });
    const parts = text.split(quotedMarker);
    return parts.length === found.length + 1 ? { parts, found } : null;
  };
  return {
    encode(value) {
      // The whole text is made only where it is sent: for a record with a picture it would be a
      // copy of the picture on every save.
      const whole = () => ({ parts: [JSON.stringify(value)], values: [] });
      if (!holdsLargeText(value)) return whole();
      // A record that holds the marker itself is sent whole.
      const pieces = cut(value);
      return pieces ? { parts: pieces.parts, values: pieces.found.map(largeText) } : whole();
    },
    adopt(value, ids) {
      const pieces = cut(value);
      if (pieces?.found.length !== ids.length) return null;
      const values = pieces.found.map((text, index) => {
        const held = known.get(text) ?? { id: ids[index] ?? "", value: text };
        known.set(text, held);
        return held;
      });
      return { parts: pieces.parts, values };
    },
    keepOnly(used) {
      known = new Map([...used].map((text) => [text.value, text]));
    },
  };
}
