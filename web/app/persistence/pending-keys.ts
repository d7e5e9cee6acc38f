import type { EncodedEntry } from "../state";

// Which of the 43 values a save has to send. The store holds what the last successful save wrote;
// a value whose text is the same is not sent again, so the stored result is the one a batch of
// all values would give. Lists travel as the ids of their records' texts, and a record text goes
// to the native side only once: it keeps the texts of the lists it stored.

/** The arguments of one `save_state_pieces` write. */
export interface PiecesRequest {
  entries: ({ key: string; value: string } | { key: string; pieces: string[] })[];
  /** The record texts the native side does not hold yet, by id. */
  pieces: Record<string, string>;
}

export interface PreparedWrite {
  request: PiecesRequest;
  /** The write succeeded: its values are the stored ones now. */
  stored: () => void;
  /** The write failed: every key it held stays pending, every list is sent in full next time. */
  failed: () => void;
}

/** A value as the store holds it: its text, or the ids of its list's records. */
export type StoredForm = string | readonly string[];

function sameForm(stored: StoredForm | undefined, next: StoredForm): boolean {
  if (typeof next === "string" || typeof stored === "string" || stored === undefined) {
    return stored === next;
  }
  return stored.length === next.length && stored.every((id, index) => id === next[index]);
}

export interface PendingKeys {
  /** The write for these entries, or null when every value is already stored. */
  prepare: (entries: readonly EncodedEntry[]) => PreparedWrite | null;
  /** A value was written past the batches; the next save sends it again. */
  forget: (key: string) => void;
  /** Values the store is known to hold already, as the load read them. */
  adopt: (stored: ReadonlyMap<string, StoredForm>) => void;
}

export function createPendingKeys(): PendingKeys {
  const storedForms = new Map<string, StoredForm>();
  /** Bumped by `forget`, so a batch that ends later cannot claim the key as stored. */
  const generations = new Map<string, number>();
  let heldIds = new Set<string>();

  function heldAfterStore(): Set<string> {
    const ids = new Set<string>();
    for (const form of storedForms.values()) {
      if (typeof form !== "string") for (const id of form) ids.add(id);
    }
    return ids;
  }

  function prepare(entries: readonly EncodedEntry[]): PreparedWrite | null {
    const request: PiecesRequest = { entries: [], pieces: {} };
    const sent: [string, StoredForm, number][] = [];
    for (const entry of entries) {
      const form = "value" in entry ? entry.value : entry.pieces.map((piece) => piece.id);
      if (sameForm(storedForms.get(entry.key), form)) continue;
      sent.push([entry.key, form, generations.get(entry.key) ?? 0]);
      if ("value" in entry) {
        request.entries.push({ key: entry.key, value: entry.value });
        continue;
      }
      request.entries.push({ key: entry.key, pieces: form as string[] });
      for (const piece of entry.pieces) {
        if (!heldIds.has(piece.id)) request.pieces[piece.id] = piece.text;
      }
    }
    if (sent.length === 0) return null;
    return {
      request,
      stored() {
        for (const [key, form, generation] of sent) {
          if ((generations.get(key) ?? 0) === generation) storedForms.set(key, form);
        }
        heldIds = heldAfterStore();
      },
      failed() {
        heldIds = new Set();
      },
    };
  }

  function forget(key: string) {
    storedForms.delete(key);
    generations.set(key, (generations.get(key) ?? 0) + 1);
  }

  function adopt(stored: ReadonlyMap<string, StoredForm>) {
    for (const [key, form] of stored) storedForms.set(key, form);
    heldIds = heldAfterStore();
  }

  return { prepare, forget, adopt };
}
