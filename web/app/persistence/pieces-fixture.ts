import type { StateWrite } from "../state";

// What the native side makes of the state commands in pieces, for the fake stores of the tests:
// a stored list read in pieces is held under ids of its elements, each with its large string
// values apart under ids of their own, and a `save_state_pieces` write
// joins its lists from the record texts sent now or held from the lists stored or read before,
// with the large texts they name spliced in; record texts and large texts may come ahead
// (`hold_state_pieces`), held until a write leaves them out.

interface PiecesArgs {
  entries?: unknown;
  pieces?: unknown;
}

interface HoldArgs {
  ids?: unknown;
  texts?: unknown;
}

export interface FakePieces {
  /** The plain writes of a `save_state_pieces` call. */
  join: (args: PiecesArgs) => StateWrite[];
  /** A `hold_state_pieces` call. */
  hold: (args: HoldArgs) => null;
  /** The answer of `get_state_pieces` for the stored `text` of `key`. */
  read: (key: string, text: string | null) => StoredPieces;
}

interface StoredPieces {
  value: string | null;
  pieces: string[] | null;
  largeTexts?: Record<string, string[]>;
  writtenLengths?: (number | null)[];
}

/** Strings from this length on are held apart, counted as the page counts them. */
const LARGE_TEXT_CHARS = 65_536;

/** A record's text cut around its large string values (a member name is never cut). */
function cutLargeTexts(element: string): { parts: string[]; texts: string[] } {
  const parts: string[] = [];
  const texts: string[] = [];
  let partStart = 0;
  for (const token of element.matchAll(/"(?:[^"\\]|\\.)*"/g)) {
    const end = token.index + token[0].length;
    const isName = element[end] === ":";
    if (isName || (JSON.parse(token[0]) as string).length < LARGE_TEXT_CHARS) continue;
    parts.push(element.slice(partStart, token.index));
    texts.push(token[0]);
    partStart = end;
  }
  parts.push(element.slice(partStart));
  return { parts, texts };
}

function listElements(text: string): string[] | null {
  try {
    const value = JSON.parse(text) as unknown;
    return Array.isArray(value) ? value.map((element) => JSON.stringify(element)) : null;
  } catch {
    return null;
  }
}

/** A held text: its parts, with the ids of the texts spliced between them. */
interface Held {
  parts: string[];
  values: string[];
}

type Entry =
  { key: string; value: string } | { key: string; pieces: string[] } | ({ key: string } & Held);

const MISSING = "Ein Teil eines Speicherwerts fehlt.";

export function createFakePieces(): FakePieces {
  const texts = new Map<string, Held>();
  const storedLists = new Map<string, string[]>();
  let reads = 0;
  const keepOnlyStoredTexts = () => {
    const kept = new Set<string>();
    for (const id of [...storedLists.values()].flat()) {
      kept.add(id);
      for (const value of texts.get(id)?.values ?? []) kept.add(value);
    }
    for (const id of texts.keys()) if (!kept.has(id)) texts.delete(id);
  };
  const spliced = ({ parts, values }: Held) =>
    parts
      .map((part, index) => {
        const id = values[index];
        if (id === undefined) return part;
        const value = texts.get(id);
        if (value === undefined || value.values.length > 0) throw new Error(MISSING);
        return part + (value.parts[0] ?? "");
      })
      .join("");
  const add = (pieces: unknown) => {
    const sent = Object.entries((pieces ?? {}) as Record<string, string | Held>);
    for (const [id, text] of sent) {
      texts.set(id, typeof text === "string" ? { parts: [text], values: [] } : text);
    }
  };
  return {
    join({ entries, pieces }) {
      add(pieces);
      const writes = (entries ?? []) as Entry[];
      const joined = writes.map((entry) => {
        if ("value" in entry) return { key: entry.key, value: entry.value };
        if ("parts" in entry) return { key: entry.key, value: spliced(entry) };
        const parts = entry.pieces.map((id) => {
          const text = texts.get(id);
          if (text === undefined) throw new Error(MISSING);
          return spliced(text);
        });
        return { key: entry.key, value: `[${parts.join(",")}]` };
      });
      for (const entry of writes) {
        if ("pieces" in entry) storedLists.set(entry.key, entry.pieces);
        else if ("parts" in entry) storedLists.set(entry.key, entry.values);
        else storedLists.delete(entry.key);
      }
      keepOnlyStoredTexts();
      return joined;
    },
    hold({ ids, texts }) {
      const given = (texts ?? []) as string[];
      add(Object.fromEntries(((ids ?? []) as string[]).map((id, index) => [id, given[index]])));
      return null;
    },
    read(key, text) {
      const elements = text === null ? null : listElements(text);
      if (elements === null) return { value: text, pieces: null };
      reads += 1;
      const largeTexts: Record<string, string[]> = {};
      const ids = elements.map((element, index) => {
        const id = `stored.${reads}.${index}`;
        const cut = cutLargeTexts(element);
        const held = cut.texts.map((large, at) => {
          texts.set(`${id}.text.${at}`, { parts: [large], values: [] });
          return `${id}.text.${at}`;
        });
        if (held.length > 0) largeTexts[String(index)] = held;
        texts.set(id, { parts: cut.parts, values: held });
        return id;
      });
      storedLists.set(key, ids);
      keepOnlyStoredTexts();
      // The elements stand as written when the whole list is written as the page writes it;
      // the native side tells it of each element, a stricter answer than needed here.
      const asWritten = text === `[${elements.join(",")}]`;
      const writtenLengths = elements.map((element) => (asWritten ? element.length : null));
      return { value: text, pieces: ids, largeTexts, writtenLengths };
    },
  };
}
