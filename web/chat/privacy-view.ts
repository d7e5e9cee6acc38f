import type { ChatMessage } from "../records";
import type { InputMode } from "./input-mode";
import { createGrowingRecord, type RecordView } from "./growing-record";
import { createLeakCheck, distinctiveTerms, lowerAllForGuard } from "./private-guard";
import { createLoweredTexts, type LoweredTexts } from "./private-text-lookup";
import { turnViews } from "./turn-views";

// The private and the public text of a stretch of messages, and the guard over them. A long
// chat holds thousands of human turns and every request reads them all; what each turn gives
// is remembered by its text, so a request only works through the turns that are new.

const MEMO_LIMIT = 20_000;

interface TurnPrivacy {
  privateTexts: string[];
  publicText: string;
}

/** What earlier requests worked out of message texts; a long-lived helper of one page. */
export interface PrivacyMemo {
  turn(message: ChatMessage, mode: InputMode): TurnPrivacy;
  /** The distinctive terms of a public text. */
  terms(publicText: string, language: string): string[];
  /** These private texts, lowered for the guard. */
  privateTexts(texts: readonly string[], language: string): RecordView<LoweredTexts>;
  /** These pieces of public text, lowered for the guard. */
  publicTexts(pieces: readonly string[], language: string): RecordView<LoweredTexts>;
}

interface Memo<T> {
  get(group: string, text: string): T | undefined;
  /** Remembers the value and gives it back. */
  set(group: string, text: string, value: T): T;
}

/**
 * Remembers values by group and text, up to a limit, and then starts afresh, so a page that
 * runs for days stays small. Texts are looked up as they are: the chat's message strings keep
 * their hash from one request to the next.
 */
function createMemo<T>(): Memo<T> {
  const groups = new Map<string, Map<string, T>>();
  let size = 0;
  return {
    get: (group, text) => groups.get(group)?.get(text),
    set(group, text, value) {
      if (size >= MEMO_LIMIT) {
        groups.clear();
        size = 0;
      }
      let known = groups.get(group);
      if (!known) groups.set(group, (known = new Map<string, T>()));
      known.set(text, value);
      size += 1;
      return value;
    },
  };
}

/** A turn's views depend on the mode and on whether a narrator wrote it, nothing else. */
const NARRATOR_GROUPS: Record<InputMode, string> = {
  classic: "classic:narrator",
  strict: "strict:narrator",
};

export function createPrivacyMemo(): PrivacyMemo {
  const turns = createMemo<TurnPrivacy>();
  const termLists = createMemo<string[]>();
  const lowered = () =>
    createGrowingRecord(createLoweredTexts, (texts, pieces, language) => {
      texts.add(lowerAllForGuard(pieces, language));
    });
  return {
    turn(message, mode) {
      const group = message.senderKind === "narrator" ? NARRATOR_GROUPS[mode] : mode;
      const known = turns.get(group, message.content);
      return known ?? turns.set(group, message.content, turnViews(message, mode));
    },
    terms: (text, language) =>
      termLists.get(language, text) ??
      termLists.set(language, text, distinctiveTerms(text, language)),
    privateTexts: lowered(),
    publicTexts: lowered(),
  };
}

export interface PrivacyView {
  privateTexts: string[];
  /** The public text of all human turns, joined by blanks. */
  readonly publicText: string;
  /** The guard over these private texts; `extraPublic` counts as public text too. */
  leakCheck(extraPublic?: string): (candidate: string) => boolean;
}

export function privacyView(
  messages: readonly ChatMessage[],
  mode: InputMode,
  language: string,
  memo: PrivacyMemo,
): PrivacyView {
  const privateTexts: string[] = [];
  const publicPieces: string[] = [];
  // Walked by index: a long chat's first request runs this before it is warm.
  for (let index = 0; index < messages.length; index++) {
    const message = messages[index] as ChatMessage;
    if (message.role !== "user") continue;
    const turn = memo.turn(message, mode);
    for (let text = 0; text < turn.privateTexts.length; text++) {
      privateTexts.push(turn.privateTexts[text] as string);
    }
    if (turn.publicText !== "") publicPieces.push(turn.publicText);
  }
  // Terms never span the blank between two pieces, so the pieces' terms are the whole text's.
  // The guard reads the pieces; the whole history's text, a long string, is joined only when
  // asked for.
  let publicText: string | null = null;
  return {
    privateTexts,
    get publicText() {
      publicText ??= publicPieces.join(" ");
      return publicText;
    },
    leakCheck(extraPublic = "") {
      if (privateTexts.length === 0) return () => false;
      const { record: held, count } = memo.privateTexts(privateTexts, language);
      return createLeakCheck(
        held.view(count),
        () => {
          const { record: said, count: pieces } = memo.publicTexts(publicPieces, language);
          return { texts: said.view(pieces), extraTerms: memo.terms(extraPublic, language) };
        },
        language,
      );
    },
  };
}
