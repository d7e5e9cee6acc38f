import { invoke } from "../../shell/bridge";

// The two ways the page reads a stored value. A plain setting that cannot be read counts as
// absent; a protected value that cannot be read is an error the caller must not paper over.

function errorText(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** The failure of a stored value the load must not replace: the key, then the reason. */
export function unreadableValueError(key: string, language: string, reason: string): Error {
  const sentence =
    language === "de"
      ? `Der geschützte Datenbereich „${key}“ konnte nicht gelesen werden.`
      : `The protected data area “${key}” could not be read.`;
  return new Error(`${sentence}\n${reason}`);
}

/** A stored value read with the ids under which the native side now holds its list's records. */
export interface StoredList {
  value: string | null;
  /** Null when the value is not a list. */
  pieces: string[] | null;
  /**
   * By a record's index, the ids under which the native side holds the large texts it cut out of
   * that record, in the order they stand in it; absent when the value is not a list.
   */
  largeTexts?: Record<string, string[]>;
  /**
   * By a record's index, its text's length when the text is exactly what `JSON.stringify` writes
   * for the value it reads as, else null; absent when the value is not a list.
   */
  writtenLengths?: (number | null)[];
}

/** A stored list as read, with its text read as JSON: undefined when it is no JSON text. */
export interface ReadStoredList extends StoredList {
  parsed: unknown;
}

function parsedOrUndefined(text: string | null): unknown {
  if (text === null) return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

export interface StateReads {
  /** The stored text, or null when absent or unreadable. */
  readState: (key: string) => Promise<string | null>;
  /** The stored text, or null when absent; fails when the value cannot be read. */
  readProtectedState: (key: string) => Promise<string | null>;
  /** As `readProtectedState`, for a record list whose records later saves name by id. */
  readStoredList: (key: string) => Promise<ReadStoredList>;
}

export function createStateReads(language: () => string): StateReads {
  return {
    readState: async (key) => {
      try {
        return await invoke<string | null>("get_state", { key });
      } catch {
        return null;
      }
    },
    readProtectedState: async (key) => {
      try {
        return await invoke<string | null>("get_state", { key });
      } catch (error) {
        throw unreadableValueError(key, language(), errorText(error));
      }
    },
    readStoredList: async (key) => {
      let list: StoredList;
      try {
        list = await invoke<StoredList>("get_state_pieces", { key });
      } catch (error) {
        throw unreadableValueError(key, language(), errorText(error));
      }
      // Read here once: the load reads its records from it, and the check after the load
      // holds them against the stored text.
      return { ...list, parsed: parsedOrUndefined(list.value) };
    },
  };
}
