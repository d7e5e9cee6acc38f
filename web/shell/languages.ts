// The seven interface languages. German is the base every lookup falls back to.

export const UI_LANGUAGES = {
  de: { name: "Deutsch", flag: "🇩🇪" },
  en: { name: "English", flag: "🇬🇧" },
  fr: { name: "Français", flag: "🇫🇷" },
  es: { name: "Español", flag: "🇪🇸" },
  it: { name: "Italiano", flag: "🇮🇹" },
  pl: { name: "Polski", flag: "🇵🇱" },
  nl: { name: "Nederlands", flag: "🇳🇱" },
} as const;

export type Language = keyof typeof UI_LANGUAGES;

export const LANGUAGE_CODES = Object.keys(UI_LANGUAGES) as Language[];

export function isLanguage(value: unknown): value is Language {
  return typeof value === "string" && Object.hasOwn(UI_LANGUAGES, value);
}

/** A constant keyed by language code; German must be present, the others may fall back. */
export type LanguageTable<T> = { de: T } & Partial<Record<Language, T>>;

/**
 * A constant whose missing languages show English: the tables that were never written beyond
 * German and English, and the single texts written in place.
 */
export type EnglishBackedTable<T> = { en: T } & Partial<Record<Language, T>>;

/** The entry of the current language, else German's. */
export function pick<T>(table: LanguageTable<T>, language: string): T {
  return isLanguage(language) ? (table[language] ?? table.de) : table.de;
}

/** The entry of the current language, else English's. */
export function pickEnglish<T>(table: EnglishBackedTable<T>, language: string): T {
  return isLanguage(language) ? (table[language] ?? table.en) : table.en;
}

/** The code as an interface language, German when it names none. */
export function languageOrGerman(code: string): Language {
  return isLanguage(code) ? code : "de";
}
