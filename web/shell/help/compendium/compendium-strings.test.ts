import { describe, expect, it } from "vitest";
import { LANGUAGE_CODES, type Language } from "../../languages";
import { ENGLISH_ONLY_COMPENDIUM_KEYS, type CompendiumKey } from "./compendium-keys";
import { COMPENDIUM_STRINGS } from "./compendium-strings";
import { COMPENDIUM_DE } from "./de";
import { COMPENDIUM_EN } from "./en";
import { COMPENDIUM_OVERLAY_ES } from "./es";
import { COMPENDIUM_OVERLAY_FR } from "./fr";
import { COMPENDIUM_OVERLAY_IT } from "./it";
import { COMPENDIUM_OVERLAY_NL } from "./nl";
import { COMPENDIUM_OVERLAY_PL } from "./pl";

const OVERLAYS = {
  fr: COMPENDIUM_OVERLAY_FR,
  es: COMPENDIUM_OVERLAY_ES,
  it: COMPENDIUM_OVERLAY_IT,
  pl: COMPENDIUM_OVERLAY_PL,
  nl: COMPENDIUM_OVERLAY_NL,
};

function placeholdersOf(text: string): string[] {
  return Array.from(text.matchAll(/\{([A-Za-z]+)\}/g), (match) => match[1] ?? "").sort();
}

describe("the compendium's texts", () => {
  it("has its 119 keys in table order, from the introduction to the last step", () => {
    const keys = Object.keys(COMPENDIUM_DE);
    expect(keys).toHaveLength(119);
    expect(keys[0]).toBe("hIntro");
    expect(keys.at(-1)).toBe("h7l15");
    expect(Object.keys(COMPENDIUM_EN)).toEqual(keys);
  });

  it.each(LANGUAGE_CODES)(
    "%s has every key, a text for each and the German placeholders",
    (code) => {
      const table = COMPENDIUM_STRINGS[code];
      expect(Object.keys(table)).toEqual(Object.keys(COMPENDIUM_DE));
      for (const [key, german] of Object.entries(COMPENDIUM_DE)) {
        const text = table[key as CompendiumKey];
        expect(text, `${code}.${key}`).not.toBe("");
        expect(placeholdersOf(text), `${code}.${key}`).toEqual(placeholdersOf(german));
      }
    },
  );

  it.each(Object.entries(OVERLAYS))(
    "%s writes its own 40 texts and shows the other 79 in English",
    (code, overlay) => {
      const table = COMPENDIUM_STRINGS[code as Language];
      expect(Object.keys(overlay)).toHaveLength(40);
      expect(ENGLISH_ONLY_COMPENDIUM_KEYS).toHaveLength(79);
      for (const key of ENGLISH_ONLY_COMPENDIUM_KEYS) {
        expect(Object.hasOwn(overlay, key), key).toBe(false);
        expect(table[key], key).toBe(COMPENDIUM_EN[key]);
      }
      expect(table.hIntro).not.toBe(COMPENDIUM_EN.hIntro);
    },
  );
});
