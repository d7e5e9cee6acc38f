import { describe, expect, it } from "vitest";
import { AI_REQUEST_TIMEOUT_MS, KOBOLD_BASE_URL, START_PRESETS } from "../../ai";
import { UNDO_WINDOW_MS } from "../../chat";
import { COMPENDIUM_STRINGS, type CompendiumKey } from "../../shell/help/dialog";
import { LANGUAGE_CODES, type Language } from "../../shell/languages";
import {
  LORE_CONTENT_MAX_CHARS,
  LORE_IMPORT_MAX_BYTES,
  LORE_KEYWORDS_MAX_CHARS,
  LORE_NAME_MAX_CHARS,
} from "../../story";
import { DEFAULT_SD_URL, DEFAULT_TTS_URL } from "../../tools";
import { AUTO_LOCK_MINUTES } from "../state";

// The help states figures the features work with. Each fragment below is written from the
// feature's own value, so a help text that no longer tells what the feature does fails here.

type Fragment = (language: "de" | "en") => string;

const number = (language: Language, value: number, digits = 0) =>
  value.toLocaleString(language, { minimumFractionDigits: digits, maximumFractionDigits: digits });
const port = (url: string) => new URL(url).port;
// The first start preset is the neutral roleplay one.
const [roleplay] = START_PRESETS;
const minutesInWords: Record<number, Record<"de" | "en", string>> = {
  5: { de: "fünf Minuten", en: "five minutes" },
};
const lockChoices = AUTO_LOCK_MINUTES.filter((minutes) => minutes > 0);

/** Texts whose figure reads the same in every language: the local services' ports. */
const PORTS: readonly (readonly [CompendiumKey, string])[] = [
  ["h1d", port(KOBOLD_BASE_URL)],
  ["h2l1", port(DEFAULT_TTS_URL)],
  ["h3l3", port(DEFAULT_SD_URL)],
];

const FIGURES: readonly (readonly [string, CompendiumKey, Fragment])[] = [
  [
    "the services' ports",
    "h7l6",
    (language) =>
      `KoboldCpp ${language === "de" ? "Port" : "port"} ${port(KOBOLD_BASE_URL)}, ` +
      `AllTalk ${port(DEFAULT_TTS_URL)}, ComfyUI ${port(DEFAULT_SD_URL)}`,
  ],
  [
    "the time to undo a deletion",
    "h4l13",
    (language) => `${UNDO_WINDOW_MS / 1_000} ${language === "de" ? "Sekunden" : "seconds"}`,
  ],
  [
    "the wait for the text AI",
    "h7l7",
    (language) => minutesInWords[AI_REQUEST_TIMEOUT_MS / 60_000]?.[language] ?? "?",
  ],
  [
    "the roleplay baseline",
    "h5l2",
    (language) => {
      const values = roleplay.values;
      const german = language === "de";
      const setting = (value: number) => (value === 0 ? (german ? "aus" : "off") : String(value));
      return (
        `${german ? "Temperatur" : "temperature"} ${number(language, values.temperature, 1)}, ` +
        `${german ? "Wiederholungsstrafe" : "repetition penalty"} ` +
        `${number(language, values.rep_pen, 2)}, Top-P ${number(language, values.top_p, 1)}, ` +
        `Top-K ${String(values.top_k)}, Min-P ${setting(values.min_p)}, ` +
        `DRY ${setting(values.dry_multiplier)}, Max Tokens ${String(values.max_tokens)}.`
      );
    },
  ],
  [
    "the lore entry's limits",
    "h6l20",
    (language) =>
      [LORE_NAME_MAX_CHARS, LORE_KEYWORDS_MAX_CHARS]
        .map((limit) => number(language, limit))
        .join(", ") +
      ` ${language === "de" ? "und" : "and"} ${number(language, LORE_CONTENT_MAX_CHARS)}`,
  ],
  ["the lore file's size", "h6l20", () => `${String(LORE_IMPORT_MAX_BYTES / 2 ** 20)} MB`],
  [
    "the automatic lock's choices",
    "h7l15",
    (language) =>
      `${lockChoices.slice(0, -1).join(", ")} ${language === "de" ? "oder" : "or"} ` +
      `${String(lockChoices.at(-1))} ${language === "de" ? "Minuten" : "minutes"}`,
  ],
];

describe("the help's figures", () => {
  it.each(PORTS)("%s names port %s in every language", (key, figure) => {
    for (const language of LANGUAGE_CODES) {
      expect(COMPENDIUM_STRINGS[language][key], language).toMatch(new RegExp(`\\b${figure}\\b`));
    }
  });

  it.each(FIGURES)("%s (%s) as the feature has it", (_figure, key, fragment) => {
    for (const language of ["de", "en"] as const) {
      expect(COMPENDIUM_STRINGS[language][key]).toContain(fragment(language));
    }
  });
});
