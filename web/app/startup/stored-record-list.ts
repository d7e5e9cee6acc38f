import { unreadableValueError } from "../persistence";
import { normalizeEach } from "../../shell/record-helpers";

// A stored record list that holds text but not a list is damaged, not empty. Reading it as
// empty would let the next save overwrite every intact record with nothing, so the load stops.

const DAMAGED_LIST_REASON = {
  de: "Der gespeicherte Inhalt ist keine lesbare Liste.",
  en: "The stored content is not a readable list.",
};

/** The records of a stored list; no text or empty text is an empty list. */
export function readRecordList<T>(
  key: string,
  text: string | null,
  normalize: (value: unknown) => T | null,
  language: string,
): T[] {
  if (text === null || text === "") return [];
  let value: unknown;
  try {
    value = JSON.parse(text) as unknown;
  } catch {
    value = undefined;
  }
  return readParsedRecordList(key, text, value, normalize, language);
}

/** As `readRecordList`, for a text already read as JSON (`parsed`: undefined when it is none). */
export function readParsedRecordList<T>(
  key: string,
  text: string | null,
  parsed: unknown,
  normalize: (value: unknown) => T | null,
  language: string,
): T[] {
  if (text === null || text === "") return [];
  if (!Array.isArray(parsed)) {
    const reason = language === "de" ? DAMAGED_LIST_REASON.de : DAMAGED_LIST_REASON.en;
    throw unreadableValueError(key, language, reason);
  }
  return normalizeEach(parsed, normalize);
}
