// The records of a list as the load read them, held against the stored list's text: a record
// whose compact JSON is, character for character, the element the store holds at its place can
// be named by the id the native side keeps that element under, instead of being sent again.
// The check walks the list from its start and ends at the first record that differs.
//
// Writing every record's text to compare it costs as much as a save of them all. Where the native
// side says an element's text is the one `JSON.stringify` writes for the value it reads as, it is
// enough that the record, as normalised, writes as that value: the same members in the same order
// with the same values, which the texts the load read share with the records made from them.

export interface StoredListCheck {
  /** Checks the next record; false once none is left to check. */
  step: () => boolean;
}

/** What the load read of the stored list, besides its text. */
export interface StoredListReading {
  /** The list's elements as its text reads. */
  records?: readonly unknown[];
  /** By element, its text's length when that text is how `JSON.stringify` writes its value. */
  writtenLengths?: readonly (number | null)[];
}

function isSpace(code: number | undefined): boolean {
  return code === 0x20 || code === 0x09 || code === 0x0a || code === 0x0d;
}

/** Whether `JSON.stringify(value)` is certainly `JSON.stringify(read)`, `read` being parsed JSON. */
export function writesAs(value: unknown, read: unknown): boolean {
  if (value === read) return true;
  if (typeof read !== "object" || read === null) return false;
  if (typeof value !== "object" || value === null) return false;
  if (Array.isArray(read)) {
    if (!Array.isArray(value) || Object.getPrototypeOf(value) !== Array.prototype) return false;
    if (value.length !== read.length) return false;
    for (let index = 0; index < read.length; index++) {
      if (!writesAs(value[index], read[index])) return false;
    }
    return true;
  }
  // A class instance may write itself otherwise (toJSON); a plain object writes its members.
  if (Array.isArray(value) || Object.getPrototypeOf(value) !== Object.prototype) return false;
  const record = value as Record<string, unknown>;
  const stored = read as Record<string, unknown>;
  const readKeys = Object.keys(stored);
  let next = 0;
  for (const key of Object.keys(record)) {
    const member = record[key];
    // Left out when written, as in the stored text.
    if (member === undefined) continue;
    if (readKeys[next] !== key || !writesAs(member, stored[key])) return false;
    next += 1;
  }
  return next === readKeys.length;
}

export function createStoredListCheck<T>(
  records: readonly T[],
  storedText: string,
  ids: readonly string[],
  accept: (record: T, id: string, text: string, index: number) => void,
  reading: StoredListReading = {},
): StoredListCheck {
  let index = 0;
  let offset = 1;
  let done = !storedText.startsWith("[");
  const { records: readRecords = [], writtenLengths = [] } = reading;
  /** The element's end when the record writes as it, known without writing the record. */
  const writtenEnd = (record: T): number | null => {
    const length = writtenLengths[index];
    // An element starts right after its comma; the native side counted it without space.
    if (typeof length !== "number" || index >= readRecords.length) return null;
    if (isSpace(storedText.charCodeAt(offset))) return null;
    return writesAs(record, readRecords[index]) ? offset + length : null;
  };
  return {
    step() {
      const record = records[index];
      const id = ids[index];
      if (done || record === undefined || id === undefined) {
        done = true;
        return false;
      }
      let end = writtenEnd(record);
      let text: string;
      if (end !== null) {
        text = storedText.slice(offset, end);
      } else {
        text = JSON.stringify(record);
        end = offset + text.length;
        if (!storedText.startsWith(text, offset)) end = -1;
      }
      const next = storedText[end];
      if (end < 0 || (next !== "," && next !== "]")) {
        done = true;
        return false;
      }
      accept(record, id, text, index);
      index += 1;
      offset = end + 1;
      return true;
    },
  };
}
