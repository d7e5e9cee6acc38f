import type { Language } from "../../languages";
import type { CompendiumStrings } from "./compendium-keys";
import { COMPENDIUM_OVERLAY_ES } from "./es";
import { COMPENDIUM_DE } from "./de";
import { COMPENDIUM_EN } from "./en";
import { COMPENDIUM_OVERLAY_FR } from "./fr";
import { COMPENDIUM_OVERLAY_IT } from "./it";
import { COMPENDIUM_OVERLAY_NL } from "./nl";
import { COMPENDIUM_OVERLAY_PL } from "./pl";

// The compendium's texts load with the help dialog, not with the first screen. The five later
// languages sit on the English table, as the base texts do.
export const COMPENDIUM_STRINGS: Readonly<Record<Language, CompendiumStrings>> = {
  de: COMPENDIUM_DE,
  en: COMPENDIUM_EN,
  fr: { ...COMPENDIUM_EN, ...COMPENDIUM_OVERLAY_FR },
  es: { ...COMPENDIUM_EN, ...COMPENDIUM_OVERLAY_ES },
  it: { ...COMPENDIUM_EN, ...COMPENDIUM_OVERLAY_IT },
  pl: { ...COMPENDIUM_EN, ...COMPENDIUM_OVERLAY_PL },
  nl: { ...COMPENDIUM_EN, ...COMPENDIUM_OVERLAY_NL },
};
