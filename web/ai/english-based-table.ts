// Some text tables of the AI screens fall back to English rather than German: their technical
// vocabulary reads better in English than in a German fallback.
import { isLanguage, type Language } from "../shell/languages";

export type EnglishBasedTable<T> = { en: T } & Partial<Record<Language, T>>;

/** The entry of the current language, else the English one. */
export function pickEnglishBased<T>(table: EnglishBasedTable<T>, language: string): T {
  return isLanguage(language) ? (table[language] ?? table.en) : table.en;
}
