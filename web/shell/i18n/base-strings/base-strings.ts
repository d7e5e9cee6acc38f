import type { Language } from "../../languages";
import type { BaseStrings } from "./base-string-keys";
import { BASE_STRINGS_DE } from "./de";
import { BASE_STRINGS_EN } from "./en";
import { BASE_OVERLAY_ES } from "./es";
import { BASE_OVERLAY_FR } from "./fr";
import { BASE_OVERLAY_IT } from "./it";
import { BASE_OVERLAY_NL } from "./nl";
import { BASE_OVERLAY_PL } from "./pl";

// Built once when the page loads. The five later languages sit on the English table, so a key
// they have not translated shows English rather than German.
export const BASE_STRINGS: Readonly<Record<Language, BaseStrings>> = {
  de: BASE_STRINGS_DE,
  en: BASE_STRINGS_EN,
  fr: { ...BASE_STRINGS_EN, ...BASE_OVERLAY_FR },
  es: { ...BASE_STRINGS_EN, ...BASE_OVERLAY_ES },
  it: { ...BASE_STRINGS_EN, ...BASE_OVERLAY_IT },
  pl: { ...BASE_STRINGS_EN, ...BASE_OVERLAY_PL },
  nl: { ...BASE_STRINGS_EN, ...BASE_OVERLAY_NL },
};
