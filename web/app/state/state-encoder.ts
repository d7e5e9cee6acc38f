import type { ChatRecord } from "../../records";
import {
  PERSISTED_KEYS,
  type AppStateSnapshot,
  type PersistedKey,
  type StateWrite,
} from "./snapshot";
import { createStoredListCheck, type StoredListCheck } from "./stored-list-check";

// The stored form of a snapshot. The chats are most of the state, and a save usually follows a
// change of one of them; since a chat changes only by being replaced with a changed copy, each
// chat record is encoded once and its text kept as a piece, whose id is new for every new text.

/** One record of a list value: its compact JSON text under an id that names exactly this text. */
export interface StatePiece {
  id: string;
  text: string;
}

/** A stored value as the encoder gives it: a text, or the records of a list value in order. */
export type EncodedEntry =
  { key: PersistedKey; value: string } | { key: PersistedKey; pieces: readonly StatePiece[] };

export interface StateEncoder {
  /** All 43 entries of the snapshot, in key order. */
  encode: (snapshot: AppStateSnapshot) => EncodedEntry[];
  /**
   * The chats as the load read them, with the stored list's text and the ids under which the
   * native side holds its elements: each chat whose text is its stored element takes that
   * element's id. The chats are checked one per `checkStoredChat`, or all by the next `encode`.
   */
  adoptStoredChats: (chats: readonly ChatRecord[], text: string, ids: readonly string[]) => void;
  /** Checks the next adopted chat; false once none is left. */
  checkStoredChat: () => boolean;
}

/** Texts as they are, switches as "true"/"false", numbers in decimal, records as compact JSON. */
function storedForm(value: AppStateSnapshot[keyof AppStateSnapshot]): string {
  if (typeof value === "string") return value;
  if (typeof value === "boolean" || typeof value === "number") return String(value);
  return JSON.stringify(value);
}

/** `idPrefix` keeps the ids of two encoders apart. */
export function createStateEncoder(idPrefix: string = crypto.randomUUID()): StateEncoder {
  const chatPieces = new WeakMap<ChatRecord, StatePiece>();
  let storedChats: StoredListCheck | null = null;
  let counter = 0;
  const chatPiece = (chat: ChatRecord) => {
    let piece = chatPieces.get(chat);
    if (piece === undefined) {
      counter += 1;
      piece = { id: `${idPrefix}.${counter}`, text: JSON.stringify(chat) };
      chatPieces.set(chat, piece);
    }
    return piece;
  };
  const checkStoredChat = () => {
    if (storedChats?.step()) return true;
    storedChats = null;
    return false;
  };
  return {
    encode(snapshot) {
      while (checkStoredChat()) continue;
      return PERSISTED_KEYS.map(([key, field]) =>
        field === "chats"
          ? { key, pieces: snapshot.chats.map(chatPiece) }
          : { key, value: storedForm(snapshot[field]) },
      );
    },
    adoptStoredChats(chats, text, ids) {
      storedChats = createStoredListCheck(chats, text, ids, (chat, id, pieceText) => {
        if (!chatPieces.has(chat)) chatPieces.set(chat, { id, text: pieceText });
      });
    },
    checkStoredChat,
  };
}

/** The stored text of an entry: a list's records joined into one compact JSON array. */
export function storedText(entry: EncodedEntry): string {
  return "value" in entry ? entry.value : `[${entry.pieces.map((piece) => piece.text).join(",")}]`;
}

/** The whole batch as plain writes, every value as it is stored. */
export function fullBatch(entries: readonly EncodedEntry[]): StateWrite[] {
  return entries.map((entry) => ({ key: entry.key, value: storedText(entry) }));
}
