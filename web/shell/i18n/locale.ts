import { now } from "../clock";
import type { Language } from "../languages";

const LOCALE_TAGS: Record<Language, string> = {
  de: "de-DE",
  en: "en-GB",
  fr: "fr-FR",
  es: "es-ES",
  it: "it-IT",
  pl: "pl-PL",
  nl: "nl-NL",
};

/** The locale of an interface language; English is British so that every date starts with the day. */
export function localeTag(code: string): string {
  return Object.hasOwn(LOCALE_TAGS, code) ? LOCALE_TAGS[code as Language] : "de-DE";
}

// Only these languages lower letters differently from the default Unicode mapping (dotted and
// dotless i, Lithuanian accents). Asking the engine for a locale's lower case costs a locale
// look-up on every call, several microseconds, and the text matchers lower thousands of turns
// on a chat's first request, so the others take the default mapping, which is the same text.
const LOCALE_LOWER_CASE = new Set(["az", "lt", "tr"]);

/** The codes whose locale lowers text its own way; any other code, known or not, does not. */
const CODES_LOWERED_BY_LOCALE: ReadonlySet<string> = new Set(
  Object.entries(LOCALE_TAGS)
    .filter(([, tag]) => LOCALE_LOWER_CASE.has(tag.slice(0, tag.indexOf("-"))))
    .map(([code]) => code),
);

/** `text` in lower case by the rules of the interface language's locale. */
export function lowerCaseIn(text: string, code: string): string {
  return CODES_LOWERED_BY_LOCALE.has(code)
    ? text.toLocaleLowerCase(localeTag(code))
    : text.toLowerCase();
}

const TEXTS_APART = "\0";

/**
 * Each text in NFKC form and then in lower case by the rules of the interface language's locale.
 * A long chat's first request does this to thousands of short texts, so they go through as one:
 * no character changes across a NUL under NFKC or case mapping, and a NUL neither comes into nor
 * goes out of a text. Texts that hold one themselves are done one by one.
 */
export function normalizedLowerCaseEach(texts: readonly string[], code: string): string[] {
  const oneByOne = () => texts.map((text) => lowerCaseIn(text.normalize("NFKC"), code));
  if (texts.length < 2) return oneByOne();
  const joined = lowerCaseIn(texts.join(TEXTS_APART).normalize("NFKC"), code);
  const lowered = joined.split(TEXTS_APART);
  return lowered.length === texts.length ? lowered : oneByOne();
}

/**
 * The text a message stores as its time stamp: two-digit hour and minute, " – ", then the
 * locale's numeric date. Chats read hour, minute, day, month and year back from it.
 */
export function formatTimestamp(code: string, at: Date = new Date(now())): string {
  const tag = localeTag(code);
  const time = at.toLocaleTimeString(tag, { hour: "2-digit", minute: "2-digit" });
  return `${time} – ${at.toLocaleDateString(tag)}`;
}
