import type { ChatMessage } from "../records";
import type { InputMode } from "./input-mode";
import {
  addPrivateText,
  createLeakCheck,
  distinctiveTerms,
  emptyPrivateTextIndex,
  preparePrivateText,
  type PreparedPrivateText,
  type PrivateTextIndex,
} from "./private-guard";
import { createGrowingRecord, type RecordView } from "./growing-record";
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
  terms(publicText: string, language: string): string[];
  /** Each term of these pieces of public text with the position of the first piece using it. */
  publicTerms(pieces: readonly string[], language: string): RecordView<Map<string, number>>;
  /** These private texts indexed for the guard. */
  privateIndex(texts: readonly string[], language: string): RecordView<PrivateTextIndex>;
}

/**
 * Remembers values by group and text, up to a limit, and then starts afresh, so a page that
 * runs for days stays small. Texts are looked up as they are: the chat's message strings keep
 * their hash from one request to the next.
 */
function createMemo<T>(): (group: string, text: string, compute: () => T) => T {
  const groups = new Map<string, Map<string, T>>();
  let size = 0;
  return (group, text, compute) => {
    let known = groups.get(group);
    if (!known) groups.set(group, (known = new Map<string, T>()));
    let value = known.get(text);
    if (value === undefined) {
      if (size >= MEMO_LIMIT) {
        groups.clear();
        groups.set(group, known);
        known.clear();
        size = 0;
      }
      value = compute();
      known.set(text, value);
      size += 1;
    }
    return value;
  };
}

export function createPrivacyMemo(): PrivacyMemo {
  const turns = createMemo<TurnPrivacy>();
  const preparedTexts = createMemo<PreparedPrivateText>();
  const termLists = createMemo<string[]>();
  const terms = (text: string, language: string) =>
    termLists(language, text, () => distinctiveTerms(text, language));
  const prepared = (text: string, language: string) =>
    preparedTexts(language, text, () => preparePrivateText(text, language));
  return {
    turn: (message, mode) =>
      turns(`${mode}:${message.senderKind ?? ""}`, message.content, () => turnViews(message, mode)),
    terms,
    publicTerms: createGrowingRecord(
      () => new Map<string, number>(),
      (firstUse, piece, position, language) => {
        for (const term of terms(piece, language)) {
          if (!firstUse.has(term)) firstUse.set(term, position);
        }
      },
    ),
    privateIndex: createGrowingRecord(emptyPrivateTextIndex, (index, text, _, language) => {
      addPrivateText(index, prepared(text, language));
    }),
  };
}

export interface PrivacyView {
  privateTexts: string[];
  /** The public text of all human turns, joined by blanks. */
  publicText: string;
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
  for (const message of messages) {
    if (message.role !== "user") continue;
    const turn = memo.turn(message, mode);
    privateTexts.push(...turn.privateTexts);
    if (turn.publicText !== "") publicPieces.push(turn.publicText);
  }
  // Terms never span the blank between two pieces, so the pieces' terms are the whole text's.
  let publicTerms: RecordView<Map<string, number>> | null = null;
  let index: RecordView<PrivateTextIndex> | null = null;
  return {
    privateTexts,
    publicText: publicPieces.join(" "),
    leakCheck(extraPublic = "") {
      if (privateTexts.length === 0) return () => false;
      publicTerms ??= memo.publicTerms(publicPieces, language);
      index ??= memo.privateIndex(privateTexts, language);
      const { record: firstUse, count: pieces } = publicTerms;
      const extra = new Set(memo.terms(extraPublic, language));
      const isPublic = (term: string) => (firstUse.get(term) ?? pieces) < pieces || extra.has(term);
      return createLeakCheck(index.record, isPublic, language, index.count);
    },
  };
}
