import type { Language } from "../languages";
import { partOnFirstUse } from "../on-first-use";

// German, the default, and English, the fallback of every table, are part of the first screen's
// code. Every other language's texts are a chunk of their own that loads once the page knows it
// needs them: the stored language at start-up, or a language chosen later.

export type FirstScreenLanguage = "de" | "en";

export type LaterLanguage = Exclude<Language, FirstScreenLanguage>;

/** A table of the languages loaded so far; German and English are always there. */
export type LoadedLanguageTable<T> = Readonly<Record<FirstScreenLanguage, T>> &
  Partial<Readonly<Record<Language, T>>>;

export interface TextsOnFirstUse<T> {
  /**
   * The entries loaded so far. The interface language changes only to a language `load` has
   * brought, so `pick(table, lang)` always finds the entry of the interface language.
   */
  readonly table: LoadedLanguageTable<T>;
  /** Loads the language's entry once; false when its chunk did not load (the loader reports it). */
  readonly load: (code: Language) => Promise<boolean>;
}

export function textsOnFirstUse<T>(
  firstScreen: Readonly<Record<FirstScreenLanguage, T>>,
  later: Readonly<Record<LaterLanguage, () => Promise<T>>>,
): TextsOnFirstUse<T> {
  const table: Record<FirstScreenLanguage, T> & Partial<Record<Language, T>> = { ...firstScreen };
  const parts = {
    fr: partOnFirstUse(later.fr),
    es: partOnFirstUse(later.es),
    it: partOnFirstUse(later.it),
    pl: partOnFirstUse(later.pl),
    nl: partOnFirstUse(later.nl),
  } satisfies Record<LaterLanguage, unknown>;
  return {
    table,
    load: async (code) => {
      if (code === "de" || code === "en") return true;
      const part = parts[code];
      await part.load();
      const entry = part.module.peek();
      if (entry === null) return false;
      table[code] = entry;
      return true;
    },
  };
}
