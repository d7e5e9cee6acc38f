import type { ChatRecord } from "../../records";
import type { StatePiece } from "../state";
import { TEXT_AHEAD_CHARS } from "./pending-keys";

// After the load, the first save would encode and send every chat the store does not hold as
// the page writes it: all of them after a version whose chats normalise differently, many
// megabytes that would otherwise cross in the save at the end of the session, when the host
// grants it a few seconds only. In the page's idle time each chat is encoded ahead, one per step,
// and its text sent to the native side in calls of about TEXT_AHEAD_CHARS, so that the save
// names them by id. A chat changed meanwhile is a new record with a piece of its own: the save
// sends that one, and the native side drops the text sent ahead with it.

export interface AheadOfSaveDeps {
  /** The chats of this moment. */
  chats: () => readonly ChatRecord[];
  encodeChat: (chat: ChatRecord) => StatePiece;
  /** Sends these pieces' texts ahead of the next save, after the store calls before it. */
  send: (pieces: readonly StatePiece[]) => void;
}

/** The idle step that sends the chats ahead; false once every chat was encoded. */
export function createAheadOfSave({ chats, encodeChat, send }: AheadOfSaveDeps): () => boolean {
  let index = 0;
  let waiting: StatePiece[] = [];
  let waitingChars = 0;
  const flush = () => {
    if (waiting.length > 0) send(waiting);
    waiting = [];
    waitingChars = 0;
  };
  return () => {
    const chat = chats()[index];
    if (chat === undefined) {
      flush();
      return false;
    }
    index += 1;
    const piece = encodeChat(chat);
    waiting.push(piece);
    waitingChars += piece.parts.reduce((sum, part) => sum + part.length, 0);
    if (waitingChars >= TEXT_AHEAD_CHARS) flush();
    return true;
  };
}
