import { fillPlaceholders, localeTag } from "../shell/i18n";
import { pick } from "../shell/languages";
import { STORYLINE_SETTINGS_STRINGS } from "./storyline-settings-strings";

/** "Guideline up to {n} words", the number in the language's form. */
export function storylineGuidelineLabel(words: number, language: string): string {
  return fillPlaceholders(pick(STORYLINE_SETTINGS_STRINGS, language).guideline, {
    n: words.toLocaleString(localeTag(language)),
  });
}
