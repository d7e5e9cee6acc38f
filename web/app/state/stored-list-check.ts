// The records of a list as the load read them, held against the stored list's text: a record
// whose compact JSON is, character for character, the element the store holds at its place can
// be named by the id the native side keeps that element under, instead of being sent again.
// The check walks the list from its start and ends at the first record that differs.

export interface StoredListCheck {
  /** Checks the next record; false once none is left to check. */
  step: () => boolean;
}

export function createStoredListCheck<T>(
  records: readonly T[],
  storedText: string,
  ids: readonly string[],
  accept: (record: T, id: string, text: string, index: number) => void,
): StoredListCheck {
  let index = 0;
  let offset = 1;
  let done = !storedText.startsWith("[");
  return {
    step() {
      const record = records[index];
      const id = ids[index];
      if (done || record === undefined || id === undefined) {
        done = true;
        return false;
      }
      const text = JSON.stringify(record);
      const end = offset + text.length;
      const next = storedText[end];
      if (!storedText.startsWith(text, offset) || (next !== "," && next !== "]")) {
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
