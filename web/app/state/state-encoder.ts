import type { ChatRecord } from "../../records";
import {
  PERSISTED_KEYS,
  type AppStateSnapshot,
  type PersistedKey,
  type StateWrite,
} from "./snapshot";
import { createLargeTexts, joinedText, type LargeText, type SplicedText } from "./large-texts";
import {
  createStoredListCheck,
  type StoredListCheck,
  type StoredListReading,
} from "./stored-list-check";

// The stored form of a snapshot. The chats are most of the state, and a save usually follows a
// change of one of them; since a chat changes only by being replaced with a changed copy, each
// chat record is encoded once and its text kept as a piece, whose id is new for every new text.
// Large texts inside records (pictures) are cut out of the records' texts and named by id.

/** One record of a list value: its compact JSON text under an id that names exactly this text. */
export interface StatePiece extends SplicedText {
  id: string;
}

/**
 * A stored value as the encoder gives it: a text, a text with large texts spliced in, or the
 * records of a list value in order.
 */
export type EncodedEntry =
  | { key: PersistedKey; value: string }
  | { key: PersistedKey; spliced: SplicedText }
  | { key: PersistedKey; pieces: readonly StatePiece[] };

export interface StateEncoder {
  /** All 43 entries of the snapshot, in key order. */
  encode: (snapshot: AppStateSnapshot) => EncodedEntry[];
  /**
   * The chats as the load read them, with the stored list's text and the ids under which the
   * native side holds its elements and their large texts: each chat whose text is its stored
   * element takes that element's id, and its large texts theirs. The chats are checked one per
   * `checkStoredChat`, or all by the next `encode`.
   */
  adoptStoredChats: (chats: readonly ChatRecord[], stored: StoredList) => void;
  /** Checks the next adopted chat; false once none is left. */
  checkStoredChat: () => boolean;
  /**
   * The piece an `encode` gives for `chat`, made now: ahead of a save, in idle time. The adopted
   * chats are checked first, so that one the store holds keeps its stored element's id.
   */
  encodeChat: (chat: ChatRecord) => StatePiece;
}

/**
 * A record list as the native side read it (see `get_state_pieces`), with its elements as the
 * load read them.
 */
export interface StoredList extends StoredListReading {
  text: string;
  ids: readonly string[];
  /** By a record's index, the ids of the large texts held for it, in the order they stand. */
  largeTexts: Readonly<Record<string, readonly string[]>>;
}

/** Texts as they are, switches as "true"/"false", numbers in decimal. */
function isPlain(value: unknown): value is string | boolean | number {
  return typeof value === "string" || typeof value === "boolean" || typeof value === "number";
}

/** The large texts an encode names. */
function largeTextsOf(entries: readonly EncodedEntry[]): LargeText[] {
  return entries.flatMap((entry) => {
    if ("spliced" in entry) return entry.spliced.values;
    if ("pieces" in entry) return entry.pieces.flatMap((piece) => piece.values);
    return [];
  });
}

/** `idPrefix` keeps the ids of two encoders apart. */
export function createStateEncoder(idPrefix: string = crypto.randomUUID()): StateEncoder {
  const chatPieces = new WeakMap<ChatRecord, StatePiece>();
  const largeTexts = createLargeTexts(idPrefix);
  let storedChats: StoredListCheck | null = null;
  let counter = 0;
  const chatPiece = (chat: ChatRecord) => {
    let piece = chatPieces.get(chat);
    if (piece === undefined) {
      counter += 1;
      piece = { id: `${idPrefix}.${counter}`, ...largeTexts.encode(chat) };
      chatPieces.set(chat, piece);
    }
    return piece;
  };
  const valueEntry = (key: PersistedKey, value: unknown): EncodedEntry => {
    if (isPlain(value)) return { key, value: typeof value === "string" ? value : String(value) };
    const spliced = largeTexts.encode(value);
    return spliced.values.length === 0 ? { key, value: spliced.parts[0] ?? "" } : { key, spliced };
  };
  const checkStoredChat = () => {
    if (storedChats?.step()) return true;
    storedChats = null;
    return false;
  };
  return {
    encode(snapshot) {
      while (checkStoredChat()) continue;
      const entries = PERSISTED_KEYS.map(([key, field]): EncodedEntry =>
        field === "chats"
          ? { key, pieces: snapshot.chats.map(chatPiece) }
          : valueEntry(key, snapshot[field]),
      );
      largeTexts.keepOnly(largeTextsOf(entries));
      return entries;
    },
    adoptStoredChats(chats, { text, ids, largeTexts: held, ...reading }) {
      const accept = (chat: ChatRecord, id: string, pieceText: string, index: number) => {
        if (chatPieces.has(chat)) return;
        const heldIds = held[String(index)];
        const spliced = heldIds ? largeTexts.adopt(chat, heldIds) : null;
        chatPieces.set(chat, { id, ...(spliced ?? { parts: [pieceText], values: [] }) });
      };
      storedChats = createStoredListCheck(chats, text, ids, accept, reading);
    },
    checkStoredChat,
    encodeChat(chat) {
      while (checkStoredChat()) continue;
      return chatPiece(chat);
    },
  };
}

/** The stored text of an entry: large texts spliced in, a list's records joined into one array. */
export function storedText(entry: EncodedEntry): string {
  if ("value" in entry) return entry.value;
  if ("spliced" in entry) return joinedText(entry.spliced);
  return `[${entry.pieces.map(joinedText).join(",")}]`;
}

/** The whole batch as plain writes, every value as it is stored. */
export function fullBatch(entries: readonly EncodedEntry[]): StateWrite[] {
  return entries.map((entry) => ({ key: entry.key, value: storedText(entry) }));
}
