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

/**
 * The text a message stores as its time stamp: two-digit hour and minute, " – ", then the
 * locale's numeric date. Chats read hour, minute, day, month and year back from it.
 */
export function formatTimestamp(code: string, at: Date = new Date(now())): string {
  const tag = localeTag(code);
  const time = at.toLocaleTimeString(tag, { hour: "2-digit", minute: "2-digit" });
  return `${time} – ${at.toLocaleDateString(tag)}`;
}
