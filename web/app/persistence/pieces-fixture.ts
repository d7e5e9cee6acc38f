import type { StateWrite } from "../state";

// What the native side makes of a `save_state_pieces` write, for the fake stores of the tests:
// list values joined from the record texts sent now or held from the lists stored before.

interface PiecesArgs {
  entries?: unknown;
  pieces?: unknown;
}

export type PiecesJoiner = (args: PiecesArgs) => StateWrite[];

export function createPiecesJoiner(): PiecesJoiner {
  const texts = new Map<string, string>();
  const storedLists = new Map<string, string[]>();
  return ({ entries, pieces }) => {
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
    const kept = new Set([...storedLists.values()].flat());
    for (const id of texts.keys()) if (!kept.has(id)) texts.delete(id);
    return joined;
  };
}
