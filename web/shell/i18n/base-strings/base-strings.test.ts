import { beforeAll, describe, expect, it } from "vitest";
import { DIALOG_BUTTON_LABELS } from "../../dialogs";
import { LANGUAGE_CODES, UI_LANGUAGES, type Language } from "../../languages";
import { ENGLISH_ONLY_KEYS, type BaseStringKey, type BaseStrings } from "./base-string-keys";
import { BASE_STRINGS, loadBaseStrings } from "./base-strings";
import { BASE_STRINGS_DE } from "./de";
import { BASE_STRINGS_EN } from "./en";
import { BASE_OVERLAY_ES } from "./es";
import { BASE_OVERLAY_FR } from "./fr";
import { BASE_OVERLAY_IT } from "./it";
import { BASE_OVERLAY_NL } from "./nl";
import { BASE_OVERLAY_PL } from "./pl";

const OVERLAYS = {
  fr: BASE_OVERLAY_FR,
  es: BASE_OVERLAY_ES,
  it: BASE_OVERLAY_IT,
  pl: BASE_OVERLAY_PL,
  nl: BASE_OVERLAY_NL,
};

beforeAll(async () => {
  const loaded = await Promise.all(LANGUAGE_CODES.map(loadBaseStrings));
  expect(loaded.every(Boolean)).toBe(true);
});

/** A language's whole base table, once every language has loaded. */
function tableOf(code: Language): BaseStrings {
  const table = BASE_STRINGS[code];
  if (!table) throw new Error(`${code} has not loaded`);
  return table;
}

function placeholdersOf(text: string): string[] {
  return Array.from(text.matchAll(/\{([A-Za-z]+)\}/g), (match) => match[1] ?? "").sort();
}

/** Where a language's text may leave a placeholder out. */
const OMITTED_PLACEHOLDERS: Partial<Record<Language, readonly BaseStringKey[]>> = {
  es: ["insertFirst"],
  it: ["insertFirst"],
  pl: ["insertFirst"],
  nl: ["insertFirst"],
};

/** Every language carries the same keys, and every text a non-empty string. */
function expectCompleteTable(table: Partial<Record<Language, object>>) {
  const germanKeys = Object.keys(table.de ?? {});
  for (const code of LANGUAGE_CODES) {
    const entry = table[code];
    expect(entry, code).toBeDefined();
    expect(Object.keys(entry ?? {}), code).toEqual(germanKeys);
    for (const value of Object.values(entry ?? {})) expect(value, code).not.toBe("");
  }
}

describe("every language table", () => {
  it.each([
    ["UI_LANGUAGES", UI_LANGUAGES],
    ["BASE_STRINGS", BASE_STRINGS],
    ["DIALOG_BUTTON_LABELS", DIALOG_BUTTON_LABELS],
  ])("%s has every key in every language", (_name, table) => {
    expectCompleteTable(table);
  });
});

describe("the base UI table", () => {
  it("has its 239 keys in table order, the compendium's title last", () => {
    const keys = Object.keys(BASE_STRINGS_DE);
    expect(keys).toHaveLength(239);
    expect(keys.slice(0, 3)).toEqual(["defChar", "defPlayer", "defGroup"]);
    expect(keys.slice(-2)).toEqual(["errWaitMemory", "hTitle"]);
  });

  it.each(LANGUAGE_CODES)("%s uses the German placeholders", (code) => {
    const omitted = OMITTED_PLACEHOLDERS[code] ?? [];
    for (const [key, german] of Object.entries(BASE_STRINGS_DE)) {
      const text = tableOf(code)[key as BaseStringKey];
      const expected = omitted.includes(key as BaseStringKey) ? [] : placeholdersOf(german);
      expect(placeholdersOf(text), `${code}.${key}`).toEqual(expected);
    }
  });

  it("leaves out the name only in the short first-message buttons", () => {
    expect(tableOf("es").insertFirst).toBe("🪄 Insertar 1er mensaje");
    expect(tableOf("it").insertFirst).toBe("🪄 Inserisci 1° msg");
    expect(tableOf("pl").insertFirst).toBe("🪄 Wstaw 1. wiadomość");
    expect(tableOf("nl").insertFirst).toBe("🪄 Eerste bericht invoegen");
  });

  it("writes English over every German text", () => {
    expect(Object.keys(BASE_STRINGS_EN)).toEqual(Object.keys(BASE_STRINGS_DE));
    expect(BASE_STRINGS_EN.sysReady).toBe("🟢 AI is ready!");
  });

  it.each(Object.entries(OVERLAYS))(
    "%s writes its own 175 texts and shows the other 64 in English",
    (code, overlay) => {
      const table = tableOf(code as Language);
      expect(Object.keys(overlay)).toHaveLength(175);
      expect(ENGLISH_ONLY_KEYS).toHaveLength(64);
      for (const key of ENGLISH_ONLY_KEYS) {
        expect(Object.hasOwn(overlay, key), key).toBe(false);
        expect(table[key], key).toBe(BASE_STRINGS_EN[key]);
      }
      expect(table.messageDeleted).toBe(BASE_STRINGS_EN.messageDeleted);
      expect(table.messagesDeleted).not.toBe(BASE_STRINGS_EN.messagesDeleted);
    },
  );

  it.each([
    [
      "defChar",
      "KI-Charakter",
      "AI Character",
      "Personnage IA",
      "Personaje IA",
      "Personaggio IA",
      "Postać SI",
      "AI-Karakter",
    ],
    ["defPlayer", "Spieler", "Player", "Joueur", "Jugador", "Giocatore", "Gracz", "Speler"],
    [
      "defGroup",
      "Neue Gruppe",
      "New Group",
      "Nouveau Groupe",
      "Nuevo Grupo",
      "Nuovo Gruppo",
      "Nowa Grupa",
      "Nieuwe Groep",
    ],
    [
      "setLang",
      "Sprache (Language)",
      "Language",
      "Langue (Language)",
      "Idioma (Language)",
      "Lingua (Language)",
      "Język (Language)",
      "Taal (Language)",
    ],
  ] as const)("%s reads the same as everywhere else in the product", (key, ...texts) => {
    expect(LANGUAGE_CODES.map((code) => tableOf(code)[key])).toEqual(texts);
  });
});
