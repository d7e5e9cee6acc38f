import { now } from "../shell/clock";
import { isLanguage, type Language } from "../shell/languages";

// Message time stamps are display strings made once, in the UI locale, when a message is
// created; they are never reformatted. Reading one back is only needed to date old chats.

const LOCALE_TAGS: Record<Language, string> = {
  de: "de-DE",
  en: "en-GB",
  fr: "fr-FR",
  es: "es-ES",
  it: "it-IT",
  pl: "pl-PL",
  nl: "nl-NL",
};

export function localeTag(language: string): string {
  return isLanguage(language) ? LOCALE_TAGS[language] : "de-DE";
}

export function formatTimestamp(language: string): string {
  const locale = localeTag(language);
  const date = new Date(now());
  const time = date.toLocaleTimeString(locale, { hour: "2-digit", minute: "2-digit" });
  const day = date.toLocaleDateString(locale, {
    day: "2-digit",
    month: "2-digit",
    year: "numeric",
  });
  return `${time} – ${day}`;
}

const STAMP = /(\d{1,2}):(\d{2})\s*[–-]\s*(\d{1,2})[./-](\d{1,2})[./-](\d{4})/;

/** The ISO form of a message stamp read as local time, or "" when it names no real moment. */
export function parseDisplayTimestamp(text: unknown): string {
  if (typeof text !== "string") return "";
  const match = STAMP.exec(text);
  if (!match) return "";
  const [hour, minute, day, month, year] = match.slice(1).map(Number) as [
    number,
    number,
    number,
    number,
    number,
  ];
  const date = new Date(year, month - 1, day, hour, minute, 0);
  const exact =
    date.getFullYear() === year &&
    date.getMonth() === month - 1 &&
    date.getDate() === day &&
    date.getHours() === hour &&
    date.getMinutes() === minute;
  return exact ? date.toISOString() : "";
}
