import { textsOnFirstUse } from "../texts-on-first-use";
import type { BaseOverlay, BaseStrings } from "./base-string-keys";
import { BASE_STRINGS_DE } from "./de";
import { BASE_STRINGS_EN } from "./en";

// The five later languages sit on the English table, so a key they have not translated shows
// English rather than German.
const onEnglish = (overlay: BaseOverlay): BaseStrings => ({ ...BASE_STRINGS_EN, ...overlay });

const BASE_TEXTS = textsOnFirstUse<BaseStrings>(
  { de: BASE_STRINGS_DE, en: BASE_STRINGS_EN },
  {
    fr: () => import("./fr").then((texts) => onEnglish(texts.BASE_OVERLAY_FR)),
    es: () => import("./es").then((texts) => onEnglish(texts.BASE_OVERLAY_ES)),
    it: () => import("./it").then((texts) => onEnglish(texts.BASE_OVERLAY_IT)),
    pl: () => import("./pl").then((texts) => onEnglish(texts.BASE_OVERLAY_PL)),
    nl: () => import("./nl").then((texts) => onEnglish(texts.BASE_OVERLAY_NL)),
  },
);

/** The base UI tables of the languages loaded so far. */
export const BASE_STRINGS = BASE_TEXTS.table;

/** Loads a language's base UI table; false when it did not load. */
export const loadBaseStrings = BASE_TEXTS.load;
