import { STOP_WORDS, type ChatMessage } from "../records";
import { isLanguage } from "../shell/languages";
import type { InputMode } from "./input-mode";
import { lowerCaseIn, normalizedLowerCaseEach } from "../shell/i18n";
import { textLookup, type TextLookup } from "./private-text-lookup";
import { collectPrivateSegments, collectPublicUserText, visibleMessageText } from "./turn-views";

// The private-context guard: does a model text reproduce strict-mode private player text? It
// looks for long private sentences repeated verbatim, and for private-only terms (words of the
// private text that the public text never used) turning up in the candidate.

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

/**
 * A private text gives itself away by its private-only terms (those the public text never
 * used); only one with at least two of them can. Every shared term is one of the holder's
 * private-only terms, so a holder needs its own terms counted only when the tally alone does not
 * decide. A holder shares two terms at least before it can decide anything, so while fewer than
 * two of the candidate's private-only terms are held at all, no holder is looked for.
 */
function sharesTooManyTerms(
  candidateTerms: ReadonlySet<string>,
  texts: TextLookup,
  isPublicTerm: (term: string) => boolean,
  language: string,
): boolean {
  // Most of a reply's terms are in no private text; asking that first spares the public side,
  // and a term new to the texts is not searched for when the others hold too few.
  const heldAtAll = texts.heldOf(candidateTerms, 2);
  if (heldAtAll.length < 2) return false;
  const held = heldAtAll.filter((term) => !isPublicTerm(term));
  if (held.length < 2) return false;
  const shared = new Map<number, { all: number; long: number }>();
  for (const term of held) {
    for (const owner of texts.holders(term)) {
      const tally = shared.get(owner) ?? { all: 0, long: 0 };
      tally.all += 1;
      if (term.length >= LONG_TERM_MIN_CHARS) tally.long += 1;
      shared.set(owner, tally);
    }
  }
  for (const [owner, { all, long }] of shared) {
    if (all >= 5 || long >= 2) return true;
    if (all < 3) continue;
    const terms = termsOfLowered(texts.lowered(owner), language);
    const privateOnly = terms.filter((term) => !isPublicTerm(term)).length;
    if (all >= privateOnly * 0.3) return true;
  }
  return false;
}

/** A text lowered as the guard reads it. */
export function lowerForGuard(text: string, language: string): string {
  return lowerCase(text, language);
}

/** Texts lowered as the guard reads them, each as `lowerForGuard` gives it, in one pass. */
export function lowerAllForGuard(texts: readonly string[], language: string): string[] {
  return normalizedLowerCaseEach(texts, language);
}

/** What counts as public text: public texts, lowered as the guard reads them, and extra terms. */
export interface PublicSide {
  texts: TextLookup;
  extraTerms: readonly string[];
}

/**
 * The guard over private texts, lowered as the guard reads them, and the public side: a term is
 * public when a public text holds it or it is one of the extra terms. A prompt checks many model
 * texts against the same texts, so each term is looked up once. Only a term some private text
 * holds is asked about, so `publicSide` is called when the first one is, if ever.
 */
export function createLeakCheck(
  privateTexts: TextLookup,
  publicSide: () => PublicSide,
  language: string,
): (candidate: string) => boolean {
  if (privateTexts.size === 0) return () => false;
  let side: { texts: TextLookup; extra: ReadonlySet<string> } | null = null;
  const publicTerms = new Map<string, boolean>();
  const isPublicTerm = (term: string) => {
    let known = publicTerms.get(term);
    if (known === undefined) {
      if (!side) {
        const { texts, extraTerms } = publicSide();
        side = { texts, extra: new Set(extraTerms) };
      }
      known = side.extra.has(term) || side.texts.holds(term);
      publicTerms.set(term, known);
    }
    return known;
  };
  return (candidate) => {
    if (candidate.trim() === "") return false;
    const lowered = lowerCase(candidate, language);
    return (
      privateTexts.repeatsSentence(lowered.replace(/\s+/g, " ")) ||
      sharesTooManyTerms(
        new Set(termsOfLowered(lowered, language)),
        privateTexts,
        isPublicTerm,
        language,
      )
    );
  };
}

function leakCheckFor(privateTexts: readonly string[], publicText: string, language: string) {
  return createLeakCheck(
    textLookup(lowerAllForGuard(privateTexts, language)),
    () => ({ texts: textLookup([lowerCase(publicText, language)]), extraTerms: [] }),
    language,
  );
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
