import { STOP_WORDS, type ChatMessage } from "../records";
import { isLanguage } from "../shell/languages";
import type { InputMode } from "./input-mode";
import { lowerCaseIn } from "../shell/i18n";
import { collectPrivateSegments, collectPublicUserText, visibleMessageText } from "./turn-views";

// The private-context guard: does a model text reproduce strict-mode private player text? It
// looks for long private sentences repeated verbatim, and for private-only terms (words of the
// private text that the public text never used) turning up in the candidate.

const SENTENCE_MIN_CHARS = 28;
const TERM_MIN_CHARS = 4;
const LONG_TERM_MIN_CHARS = 8;
const RECENT_MESSAGE_COUNT = 24;

function lowerCase(text: string, language: string): string {
  return lowerCaseIn(text.normalize("NFKC"), language);
}

function termsOfLowered(lowered: string, language: string): string[] {
  const stopWords = STOP_WORDS[isLanguage(language) ? language : "de"];
  const terms = lowered.match(/[\p{L}\p{N}_-]+/gu) ?? [];
  return [
    ...new Set(terms.filter((term) => term.length >= TERM_MIN_CHARS && !stopWords.has(term))),
  ];
}

export function distinctiveTerms(text: string, language: string): string[] {
  return termsOfLowered(lowerCase(text, language), language);
}

function privateSentences(text: string, language: string): string[] {
  return lowerCase(text, language)
    .split(/(?<=[.!?…])\s+|\n+/)
    .map((piece) => piece.replace(/\s+/g, " ").trim());
}

/** One private text, ready to be checked against many candidates. */
export interface PreparedPrivateText {
  /** Its sentences long enough to count as a verbatim repeat. */
  sentences: string[];
  terms: string[];
}

export function preparePrivateText(text: string, language: string): PreparedPrivateText {
  return {
    sentences: privateSentences(text, language).filter(
      (sentence) => sentence.length >= SENTENCE_MIN_CHARS,
    ),
    terms: distinctiveTerms(text, language),
  };
}

function listAt<T>(map: Map<string, T[]>, key: string): T[] {
  let list = map.get(key);
  if (!list) map.set(key, (list = []));
  return list;
}

interface IndexedSentence {
  owner: number;
  text: string;
}

/**
 * Private texts indexed for many checks: their long sentences and the owners of each term. An
 * index only grows; a check reads the first `count` texts (see `createLeakCheck`).
 */
export interface PrivateTextIndex {
  texts: PreparedPrivateText[];
  /** The long sentences by their first characters, so a candidate is read only once. */
  sentences: Map<string, IndexedSentence[]>;
  /** Each term with the private texts that hold it, in the order they were added. */
  owners: Map<string, number[]>;
}

export function emptyPrivateTextIndex(): PrivateTextIndex {
  return { texts: [], sentences: new Map(), owners: new Map() };
}

export function addPrivateText(index: PrivateTextIndex, text: PreparedPrivateText): void {
  const owner = index.texts.length;
  index.texts.push(text);
  for (const sentence of text.sentences) {
    listAt(index.sentences, sentence.slice(0, SENTENCE_MIN_CHARS)).push({ owner, text: sentence });
  }
  for (const term of text.terms) listAt(index.owners, term).push(owner);
}

function repeatsSentence(normalized: string, index: PrivateTextIndex, count: number): boolean {
  for (let at = 0; at + SENTENCE_MIN_CHARS <= normalized.length; at++) {
    const candidates = index.sentences.get(normalized.slice(at, at + SENTENCE_MIN_CHARS));
    if (
      candidates?.some(
        (sentence) => sentence.owner < count && normalized.startsWith(sentence.text, at),
      )
    ) {
      return true;
    }
  }
  return false;
}

/**
 * A private text gives itself away by its private-only terms (those the public text never
 * used); only one with at least two of them can.
 */
function sharesTooManyTerms(
  candidateTerms: ReadonlySet<string>,
  index: PrivateTextIndex,
  count: number,
  isPublicTerm: (term: string) => boolean,
): boolean {
  const shared = new Map<number, { all: number; long: number }>();
  for (const term of candidateTerms) {
    if (isPublicTerm(term)) continue;
    for (const owner of index.owners.get(term) ?? []) {
      if (owner >= count) break;
      const tally = shared.get(owner) ?? { all: 0, long: 0 };
      tally.all += 1;
      if (term.length >= LONG_TERM_MIN_CHARS) tally.long += 1;
      shared.set(owner, tally);
    }
  }
  for (const [owner, { all, long }] of shared) {
    const terms = index.texts[owner]?.terms ?? [];
    const privateOnly = terms.filter((term) => !isPublicTerm(term)).length;
    if (privateOnly < 2) continue;
    if (all >= 5 || (all >= 3 && all >= privateOnly * 0.3) || long >= 2) return true;
  }
  return false;
}

/**
 * The guard over the first `count` texts of an index: a prompt checks many model texts against
 * the same private and public text, and preparing those is the costly part.
 */
export function createLeakCheck(
  index: PrivateTextIndex,
  isPublicTerm: (term: string) => boolean,
  language: string,
  count = index.texts.length,
): (candidate: string) => boolean {
  if (count === 0) return () => false;
  return (candidate) => {
    if (candidate.trim() === "") return false;
    const lowered = lowerCase(candidate, language);
    return (
      repeatsSentence(lowered.replace(/\s+/g, " "), index, count) ||
      sharesTooManyTerms(new Set(termsOfLowered(lowered, language)), index, count, isPublicTerm)
    );
  };
}

function leakCheckFor(privateTexts: readonly string[], publicText: string, language: string) {
  const index = emptyPrivateTextIndex();
  for (const text of privateTexts) addPrivateText(index, preparePrivateText(text, language));
  const publicTerms = new Set(distinctiveTerms(publicText, language));
  return createLeakCheck(index, (term) => publicTerms.has(term), language);
}

export function leaksPrivateText(
  candidate: string,
  privateTexts: readonly string[],
  publicText: string,
  language: string,
): boolean {
  return leakCheckFor(privateTexts, publicText, language)(candidate);
}

/**
 * The last 24 messages as lore matching and the writing tools may read them: human turns by
 * their public view, model replies that repeat private text emptied.
 */
export function recentMessagesForContext(
  messages: readonly ChatMessage[],
  mode: InputMode,
  language: string,
): ChatMessage[] {
  const recent = messages.slice(-RECENT_MESSAGE_COUNT);
  const privateTexts = collectPrivateSegments(recent, mode);
  const leaks = leakCheckFor(privateTexts, collectPublicUserText(recent, mode), language);
  return recent.map((message) => {
    if (message.role === "user") {
      return { ...message, content: visibleMessageText(message.content, message, mode) };
    }
    if (message.role === "ai" && leaks(message.content)) return { ...message, content: "" };
    return message;
  });
}
