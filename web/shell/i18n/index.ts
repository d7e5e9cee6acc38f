export type { BaseStringKey, BaseStrings } from "./base-strings/base-string-keys";
export { BASE_STRINGS, loadBaseStrings } from "./base-strings/base-strings";
export { BASE_STRINGS_DE } from "./base-strings/de";
export { BASE_STRINGS_EN } from "./base-strings/en";
export type { NamedRecord, ProfileListName } from "./default-profile-names";
export {
  createLanguageChoice,
  type LanguageChoice,
  type LanguageChoiceDeps,
} from "./language-choice";
export {
  createLanguageCells,
  englishBackedCell,
  languageCell,
  type LanguageCells,
} from "./language-cells";
export { LanguagePicker } from "./LanguagePicker";
export { formatTimestamp, localeTag, lowerCaseIn, normalizedLowerCaseEach } from "./locale";
export { fillPlaceholders, type PlaceholderValues } from "./placeholders";
export { textsOnFirstUse } from "./texts-on-first-use";
