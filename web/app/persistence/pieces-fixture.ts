import type { StateWrite } from "../state";

// What the native side makes of the state commands in pieces, for the fake stores of the tests:
// a stored list read in pieces is held under ids of its elements, and a `save_state_pieces` write
// joins its lists from the record texts sent now or held from the lists stored or read before.

interface PiecesArgs {
  entries?: unknown;
  pieces?: unknown;
}

export interface FakePieces {
  /** The plain writes of a `save_state_pieces` call. */
  join: (args: PiecesArgs) => StateWrite[];
  /** The answer of `get_state_pieces` for the stored `text` of `key`. */
  read: (key: string, text: string | null) => { value: string | null; pieces: string[] | null };
}

function listElements(text: string): string[] | null {
  try {
    const value = JSON.parse(text) as unknown;
    return Array.isArray(value) ? value.map((element) => JSON.stringify(element)) : null;
  } catch {
    return null;
  }
}

export function createFakePieces(): FakePieces {
  const texts = new Map<string, string>();
  const storedLists = new Map<string, string[]>();
  let reads = 0;
  const keepOnlyStoredTexts = () => {
    const kept = new Set([...storedLists.values()].flat());
    for (const id of texts.keys()) if (!kept.has(id)) texts.delete(id);
  };
  return {
    join({ entries, pieces }) {
      for (const [id, text] of Object.entries((pieces ?? {}) as Record<string, string>)) {
        texts.set(id, text);
      }
      const writes = (entries ?? []) as (
        { key: string; value: string } | { key: string; pieces: string[] }
      )[];
      const joined = writes.map((entry) => {
        if ("value" in entry) return { key: entry.key, value: entry.value };
        const parts = entry.pieces.map((id) => {
          const text = texts.get(id);
          if (text === undefined) throw new Error("Ein Teil eines Speicherwerts fehlt.");
          return text;
        });
        return { key: entry.key, value: `[${parts.join(",")}]` };
      });
      for (const entry of writes) {
        if ("pieces" in entry) storedLists.set(entry.key, entry.pieces);
        else storedLists.delete(entry.key);
      }
      keepOnlyStoredTexts();
      return joined;
    },
    read(key, text) {
      const elements = text === null ? null : listElements(text);
      if (elements === null) return { value: text, pieces: null };
      reads += 1;
      const ids = elements.map((element, index) => {
        const id = `stored.${reads}.${index}`;
        texts.set(id, element);
        return id;
      });
      storedLists.set(key, ids);
      keepOnlyStoredTexts();
      return { value: text, pieces: ids };
    },
  };
}
