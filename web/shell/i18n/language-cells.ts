import { computed, type ReadonlySignal } from "@preact/signals";
import {
  pick,
  pickEnglish,
  type EnglishBackedTable,
  type Language,
  type LanguageTable,
} from "../languages";
import type { BaseStrings } from "./base-strings/base-string-keys";
import { BASE_STRINGS } from "./base-strings/base-strings";

/** A cell that holds a table's entry for the interface language, German when it has none. */
export function languageCell<T>(
  lang: ReadonlySignal<Language>,
  table: LanguageTable<T>,
): ReadonlySignal<T> {
  return computed(() => pick(table, lang.value));
}

/** The same for the tables that show English where a language is missing. */
export function englishBackedCell<T>(
  lang: ReadonlySignal<Language>,
  table: EnglishBackedTable<T>,
): ReadonlySignal<T> {
  return computed(() => pickEnglish(table, lang.value));
}

export interface LanguageCells {
  /** The base UI table of the interface language. */
  readonly uiStrings: ReadonlySignal<BaseStrings>;
}

/** The shell's language cells; each feature creates the cells of its own tables the same way. */
export function createLanguageCells(lang: ReadonlySignal<Language>): LanguageCells {
  return { uiStrings: languageCell(lang, BASE_STRINGS) };
}
