import type { StoredForm } from "./pending-keys";
import type { ReadStoredList, StateReads } from "./state-reads";

/** A record list as the load read it: its text, its records' ids and their large texts' ids. */
export interface LoadedList {
  text: string;
  ids: string[];
  largeTexts: Record<string, string[]>;
  /** The list's elements as its text reads (before any normaliser), when it is a list. */
  records?: readonly unknown[];
  writtenLengths?: readonly (number | null)[];
}

// What the load read is what the store holds, until something writes past the batches: these
// values need not be sent again by the first save. The reads of the load pass through here and
// are noted, until the load's end takes them.

export interface LoadedState {
  /** The reads to load with; each text read is noted as stored. */
  reads: StateReads;
  /** A value was written since it was read: it no longer counts as read. */
  forget: (key: string) => void;
  /** The values read so far and the record lists read in pieces; later reads are not noted. */
  take: () => {
    stored: Map<string, StoredForm>;
    lists: Map<string, LoadedList>;
  };
}

export function createLoadedState(reads: StateReads): LoadedState {
  let stored = new Map<string, StoredForm>();
  let lists = new Map<string, LoadedList>();
  let noting = true;
  const note = (key: string, text: string | null) => {
    if (noting && text !== null) stored.set(key, text);
    return text;
  };
  return {
    reads: {
      readState: async (key) => note(key, await reads.readState(key)),
      readProtectedState: async (key) => note(key, await reads.readProtectedState(key)),
      readStoredList: async (key): Promise<ReadStoredList> => {
        const list = await reads.readStoredList(key);
        if (noting && list.value !== null && list.pieces !== null) {
          stored.set(key, list.pieces);
          lists.set(key, {
            text: list.value,
            ids: list.pieces,
            largeTexts: list.largeTexts ?? {},
            ...(Array.isArray(list.parsed) ? { records: list.parsed as unknown[] } : {}),
            ...(list.writtenLengths ? { writtenLengths: list.writtenLengths } : {}),
          });
        } else {
          note(key, list.value);
        }
        return list;
      },
    },
    forget(key) {
      stored.delete(key);
      lists.delete(key);
    },
    take() {
      const taken = { stored, lists };
      stored = new Map();
      lists = new Map();
      noting = false;
      return taken;
    },
  };
}
