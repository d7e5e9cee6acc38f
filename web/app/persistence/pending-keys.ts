import type { EncodedEntry, SplicedText, StatePiece } from "../state";
import type { HeldText } from "../../shell/transport";

// Which of the 43 values a save has to send. The store holds what the last successful save wrote;
// a value whose text is the same is not sent again, so the stored result is the one a batch of
// all values would give. Lists travel as the ids of their records' texts, and a record text goes
// to the native side only once: it keeps the texts of the lists it stored. Large texts inside
// records and values (pictures) travel the same way, once, and are named by id after; the
// longest of them cross ahead of their write, like record texts: as texts of their own beside
// the arguments, several calls at once (the page encodes the next while the window reads the
// last); in the page's idle time record texts may cross ahead of the save that will name them.
// The native side holds them only until the next write is stored, so after every write they
// count as not held again unless it named them.

/** A text in parts with the ids of the held texts between them, as the command takes it. */
interface SplicedForm {
  parts: readonly string[];
  values: readonly string[];
}

/** The arguments of one `save_state_pieces` write. */
export interface PiecesRequest {
  entries: (
    | { key: string; value: string }
    | { key: string; pieces: string[] }
    | ({ key: string } & SplicedForm)
  )[];
  /** The record texts and large texts the native side does not hold yet, by id. */
  pieces: Record<string, string | SplicedForm>;
}

/** Record texts and large texts to send (`hold_state_pieces`) ahead of the write that names them. */
export interface RecordTexts {
  ids: string[];
  texts: HeldText[];
}

export interface PreparedHold extends RecordTexts {
  /** The native side holds them now: a write names them without sending them. */
  held: () => void;
}

/** The record texts of one `hold_state_pieces` call add up to about this many characters. */
export const TEXT_AHEAD_CHARS = 1 << 20;

/** Large texts of this length or more cross ahead of their write instead of inside it. */
export const LARGE_TEXT_AHEAD_CHARS = 1 << 19;

/** `texts` in calls of about TEXT_AHEAD_CHARS each. */
function inCalls(texts: readonly [string, HeldText][]): RecordTexts[] {
  const calls: RecordTexts[] = [];
  let chars = TEXT_AHEAD_CHARS;
  for (const [id, text] of texts) {
    let call = calls.at(-1);
    if (call === undefined || chars >= TEXT_AHEAD_CHARS) {
      call = { ids: [], texts: [] };
      calls.push(call);
      chars = 0;
    }
    call.ids.push(id);
    call.texts.push(text);
    chars += typeof text === "string" ? text.length : text.json.length;
  }
  return calls;
}

export interface PreparedWrite {
  /**
   * The record texts and longest large texts to send ahead of the request, in calls that may go
   * at once.
   */
  recordTexts: RecordTexts[];
  request: PiecesRequest;
  /** The write succeeded: its values are the stored ones now. */
  stored: () => void;
  /** The write failed: every key it held stays pending, every list is sent in full next time. */
  failed: () => void;
}

/**
 * A value as the store holds it: its text, the ids of its list's records, or its text in parts
 * around the ids of large texts.
 */
export type StoredForm = string | readonly string[] | SplicedForm;

const sameList = (a: readonly string[], b: readonly string[]) =>
  a.length === b.length && a.every((item, index) => item === b[index]);

function sameForm(stored: StoredForm | undefined, next: StoredForm): boolean {
  if (typeof next === "string" || typeof stored === "string" || stored === undefined) {
    return stored === next;
  }
  if ("parts" in next || "parts" in stored) {
    return (
      "parts" in next &&
      "parts" in stored &&
      sameList(stored.parts, next.parts) &&
      sameList(stored.values, next.values)
    );
  }
  return sameList(stored, next);
}

const splicedForm = (text: SplicedText): SplicedForm => ({
  parts: text.parts,
  values: text.values.map((value) => value.id),
});

/** The form of an entry, and the ids of the large texts its records hold. */
function formOf(entry: EncodedEntry): { form: StoredForm; recordTexts: string[] } {
  if ("value" in entry) return { form: entry.value, recordTexts: [] };
  if ("spliced" in entry) return { form: splicedForm(entry.spliced), recordTexts: [] };
  return {
    form: entry.pieces.map((piece) => piece.id),
    recordTexts: entry.pieces.flatMap((piece) => piece.values.map((value) => value.id)),
  };
}

export interface PendingKeys {
  /** The write for these entries, or null when every value is already stored. */
  prepare: (entries: readonly EncodedEntry[]) => PreparedWrite | null;
  /**
   * The texts of these records the native side does not hold yet, to send ahead of the next
   * write; null when it holds them all. A record with large texts waits for its write.
   */
  holdAhead: (pieces: readonly StatePiece[]) => PreparedHold | null;
  /** A value was written past the batches; the next save sends it again. */
  forget: (key: string) => void;
  /**
   * Values the store is known to hold already, as the load read them, and by key the large
   * texts the native side holds for the records of a list it read.
   */
  adopt: (
    stored: ReadonlyMap<string, StoredForm>,
    heldLargeTexts?: ReadonlyMap<string, readonly string[]>,
  ) => void;
}

export function createPendingKeys(): PendingKeys {
  const storedForms = new Map<string, StoredForm>();
  /** The large texts the records of each stored list hold. */
  const recordTextsOf = new Map<string, readonly string[]>();
  /** Bumped by `forget`, so a batch that ends later cannot claim the key as stored. */
  const generations = new Map<string, number>();
  let heldIds = new Set<string>();
  /** Record texts sent ahead since the last write. */
  let aheadIds = new Set<string>();
  const isHeld = (id: string) => heldIds.has(id) || aheadIds.has(id);

  function heldAfterStore(): Set<string> {
    const ids = new Set<string>();
    for (const [key, form] of storedForms) {
      if (typeof form === "string") continue;
      for (const id of "parts" in form ? form.values : form) ids.add(id);
      for (const id of recordTextsOf.get(key) ?? []) ids.add(id);
    }
    return ids;
  }

  function prepare(entries: readonly EncodedEntry[]): PreparedWrite | null {
    const request: PiecesRequest = { entries: [], pieces: {} };
    const textsAhead: [string, HeldText][] = [];
    const aheadOfWrite = new Set<string>();
    const sent: [string, StoredForm, readonly string[], number][] = [];
    const sendLargeTexts = (text: SplicedText) => {
      for (const value of text.values) {
        if (isHeld(value.id) || value.id in request.pieces || aheadOfWrite.has(value.id)) continue;
        if (value.value.length < LARGE_TEXT_AHEAD_CHARS) {
          request.pieces[value.id] = JSON.stringify(value.value);
          continue;
        }
        aheadOfWrite.add(value.id);
        // Its JSON text is made part by part as it crosses.
        textsAhead.push([value.id, { json: value.value }]);
      }
    };
    for (const entry of entries) {
      const { form, recordTexts } = formOf(entry);
      if (sameForm(storedForms.get(entry.key), form)) continue;
      sent.push([entry.key, form, recordTexts, generations.get(entry.key) ?? 0]);
      if ("value" in entry) {
        request.entries.push({ key: entry.key, value: entry.value });
        continue;
      }
      if ("spliced" in entry) {
        request.entries.push({ key: entry.key, ...splicedForm(entry.spliced) });
        sendLargeTexts(entry.spliced);
        continue;
      }
      request.entries.push({ key: entry.key, pieces: form as string[] });
      for (const piece of entry.pieces) {
        if (isHeld(piece.id)) continue;
        if (piece.values.length === 0) {
          textsAhead.push([piece.id, piece.parts[0] ?? ""]);
          continue;
        }
        request.pieces[piece.id] = splicedForm(piece);
        sendLargeTexts(piece);
      }
    }
    if (sent.length === 0) return null;
    return {
      recordTexts: inCalls(textsAhead),
      request,
      stored() {
        for (const [key, form, recordTexts, generation] of sent) {
          if ((generations.get(key) ?? 0) !== generation) continue;
          storedForms.set(key, form);
          recordTextsOf.set(key, recordTexts);
        }
        heldIds = heldAfterStore();
        aheadIds = new Set();
      },
      failed() {
        heldIds = new Set();
        aheadIds = new Set();
      },
    };
  }

  function holdAhead(pieces: readonly StatePiece[]): PreparedHold | null {
    const ahead = pieces.filter((piece) => piece.values.length === 0 && !isHeld(piece.id));
    if (ahead.length === 0) return null;
    const ids = ahead.map((piece) => piece.id);
    return {
      ids,
      texts: ahead.map((piece) => piece.parts[0] ?? ""),
      held() {
        for (const id of ids) aheadIds.add(id);
      },
    };
  }

  function forget(key: string) {
    storedForms.delete(key);
    recordTextsOf.delete(key);
    generations.set(key, (generations.get(key) ?? 0) + 1);
  }

  function adopt(
    stored: ReadonlyMap<string, StoredForm>,
    heldLargeTexts: ReadonlyMap<string, readonly string[]> = new Map(),
  ) {
    for (const [key, form] of stored) {
      storedForms.set(key, form);
      recordTextsOf.set(key, heldLargeTexts.get(key) ?? []);
    }
    heldIds = heldAfterStore();
  }

  return { prepare, holdAhead, forget, adopt };
}
