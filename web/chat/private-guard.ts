import { STOP_WORDS } from "./stop-words";
import { isLanguage } from "../shell/languages";
import type { ChatMessage } from "./chat-types";
import type { InputMode } from "./input-mode";
import { localeTag } from "../shell/i18n";
import { collectPrivateSegments, collectPublicUserText, visibleMessageText } from "./turn-views";

// The private-context guard: does a model text reproduce strict-mode private player text? It
// looks for long private sentences repeated verbatim, and for private-only terms (words of the
// private text that the public text never used) turning up in the candidate.

const SENTENCE_MIN_CHARS = 28;
const TERM_MIN_CHARS = 4;
const LONG_TERM_MIN_CHARS = 8;
const RECENT_MESSAGE_COUNT = 24;

function lowerCase(text: string, language: string): string {
  return text.normalize("NFKC").toLocaleLowerCase(localeTag(language));
}

export function distinctiveTerms(text: string, language: string): string[] {
  const stopWords = STOP_WORDS[isLanguage(language) ? language : "de"];
  const terms = lowerCase(text, language).match(/[\p{L}\p{N}_-]+/gu) ?? [];
  return [
    ...new Set(terms.filter((term) => term.length >= TERM_MIN_CHARS && !stopWords.has(term))),
  ];
}

function privateSentences(text: string, language: string): string[] {
  return lowerCase(text, language)
    .split(/(?<=[.!?…])\s+|\n+/)
    .map((piece) => piece.replace(/\s+/g, " ").trim());
}

function sharesTooManyTerms(
  privateText: string,
  candidateTerms: ReadonlySet<string>,
  publicTerms: ReadonlySet<string>,
  language: string,
): boolean {
  const privateOnly = distinctiveTerms(privateText, language).filter(
    (term) => !publicTerms.has(term),
  );
  if (privateOnly.length < 2) return false;
  const shared = privateOnly.filter((term) => candidateTerms.has(term));
  const longShared = shared.filter((term) => term.length >= LONG_TERM_MIN_CHARS);
  return (
    shared.length >= 5 ||
    (shared.length >= 3 && shared.length >= privateOnly.length * 0.3) ||
    longShared.length >= 2
  );
}

export function leaksPrivateText(
  candidate: string,
  privateTexts: readonly string[],
  publicText: string,
  language: string,
): boolean {
  if (candidate.trim() === "" || privateTexts.length === 0) return false;
  const normalized = lowerCase(candidate, language).replace(/\s+/g, " ");
  const candidateTerms = new Set(distinctiveTerms(candidate, language));
  const publicTerms = new Set(distinctiveTerms(publicText, language));
  return privateTexts.some(
    (privateText) =>
      privateSentences(privateText, language).some(
        (sentence) => sentence.length >= SENTENCE_MIN_CHARS && normalized.includes(sentence),
      ) || sharesTooManyTerms(privateText, candidateTerms, publicTerms, language),
  );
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
  const publicText = collectPublicUserText(recent, mode);
  return recent.map((message) => {
    if (message.role === "user") {
      return { ...message, content: visibleMessageText(message.content, message, mode) };
    }
    if (
      message.role === "ai" &&
      leaksPrivateText(message.content, privateTexts, publicText, language)
    ) {
      return { ...message, content: "" };
    }
    return message;
  });
}
