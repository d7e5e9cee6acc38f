import { describe, expect, it } from "vitest";
import { parseLinkStart, parseLoreAccountStatus } from "./lore-account";
import { catalogSizeText, filterLoreCatalog, parseLoreCatalog } from "./lore-catalog";
import { buildLoreEntryFile, loreFileName, validateLoreFields } from "./lore-entry-file";
import { importLoreEntryFile } from "./lore-entry-import";
import { loreEntry, loreWorld, portableFile } from "./lore-online-fixture";
import { loreServiceErrorText } from "./lore-service-error";

// The pure rules of lore files, the catalogue, the account link and the error texts.

function importInto(value: unknown, world = loreWorld()) {
  return importLoreEntryFile(value, {
    lorebook: world.lorebook.peek(),
    chats: world.chats.peek(),
    profiles: world.profiles,
    language: "de",
    makeId: world.makeId,
  });
}

const errorOf = (run: () => unknown) => {
  try {
    run();
  } catch (error) {
    return (error as Error).message;
  }
  return "none";
};

describe("lore entry files", () => {
  it.each([
    [{ name: " " }, "Der Lore-Eintrag benötigt einen Namen."],
    [{ name: "x".repeat(161) }, "Der Lore-Name darf höchstens 160 Zeichen enthalten."],
    [{ keywords: 3 }, "Die Lore-Schlüsselwörter müssen Text sein."],
    [
      { keywords: "k".repeat(1_001) },
      "Die Lore-Schlüsselwörter dürfen höchstens 1.000 Zeichen enthalten.",
    ],
    [{ content: null }, "Der Lore-Inhalt fehlt oder ist kein Text."],
    [
      { content: "😀".repeat(500_001) },
      "Der Lore-Inhalt darf höchstens 500.000 Zeichen enthalten.",
    ],
    [{ keywords: null, content: "😀".repeat(500_000) }, "none"],
  ])("validates %#", (fields, expected) => {
    expect(errorOf(() => validateLoreFields({ name: "Ort", content: "", ...fields }))).toBe(
      expected,
    );
  });

  it("carries the open chat's people by id and name, without deleted ones", () => {
    const world = loreWorld();
    const entry = loreEntry({
      category: "location",
      locationOwners: [
        { kind: "character", id: "char_lena" },
        { kind: "character", id: "char_gone" },
      ],
    });
    const file = buildLoreEntryFile(entry, {
      lorebook: [entry],
      openChat: null,
      profiles: world.profiles,
      appVersion: "v3.5.9",
      exportedAt: "t",
    });
    expect(file.entry.locationOwners).toEqual([
      { kind: "character", id: "char_lena", name: "Lena" },
    ]);
    expect(Object.keys(file)).toEqual([
      "format",
      "formatVersion",
      "appVersion",
      "exportedAt",
      "clientEntryId",
      "language",
      "translation",
      "entry",
    ]);
  });

  it.each([
    ["Anna / Berta", "ZANTO_Lore_Anna_-_Berta.zanto-lore"],
    ["...", "ZANTO_Lore_Lore-Eintrag.zanto-lore"],
  ])("names %j %s", (name, expected) => {
    expect(loreFileName({ name })).toBe(expected);
  });
});

describe("importing a lore entry", () => {
  it("adds the same file twice as two entries, the second with a suffix", () => {
    const world = loreWorld();
    const first = importInto(portableFile({}), world);
    world.lorebook.value = first.addition.lorebook;
    const second = importInto(portableFile({}), world);
    expect(second.addition.entry.name).toBe("Burg (2)");
    expect(second.addition.lorebook).toHaveLength(3);
  });

  it("resolves people by name, counts the rest and keeps a resident who owns only as owner", () => {
    const imported = importInto(
      portableFile({
        category: "location",
        locationOwners: [{ kind: "character", id: "elsewhere", name: "LENA" }],
        locationResidents: [
          { kind: "character", id: "char_lena", name: "Lena" },
          { kind: "player", id: "nobody", name: "Niemand" },
        ],
        parentLocation: { id: "x", name: "Hafen" },
      }),
    );
    const { entry, chats } = imported.addition;
    expect(entry.locationOwners).toEqual([{ kind: "character", id: "char_lena" }]);
    expect(entry.locationResidents).toEqual([]);
    expect(imported.unresolvedPeople).toBe(2);
    expect(imported.parentMissing).toBe(true);
    const state = chats[0]?.loreEntryStates[entry.id];
    expect(state?.enabled).toBe(false);
    expect(state?.locationGuests).toEqual([{ kind: "player", id: "player_max" }]);
  });

  it("finds the parent place by name", () => {
    const imported = importInto(
      portableFile({ category: "location", parentLocation: { id: "x", name: "taverne" } }),
    );
    expect(imported.addition.entry.parentLocationId).toBe("lore_a");
    expect(imported.parentMissing).toBe(false);
  });

  it.each([
    [[], "Ungültige Lore-Datei"],
    [null, "Ungültige Lore-Datei"],
    [portableFile({}, { formatVersion: 2 }), "Diese Datei ist kein einzelner ZANTO-Lore-Eintrag."],
    [portableFile({}, { entry: "x" }), "Diese Datei ist kein einzelner ZANTO-Lore-Eintrag."],
    [portableFile({}, { language: "1" }), "Die Originalsprache des Lore-Eintrags ist ungültig."],
    [
      portableFile({}, { translation: [] }),
      "Die Übersetzungsherkunft des Lore-Eintrags ist ungültig.",
    ],
    [
      portableFile(
        {},
        {
          translation: {
            sourceLanguage: "en",
            sourceEntryId: "abcdefgh",
            method: "human",
            sourceVersion: "1",
          },
        },
      ),
      "Die Übersetzungsherkunft des Lore-Eintrags ist ungültig.",
    ],
    [portableFile({}, { language: "" }), "none"],
  ])("checks %#", (value, expected) => {
    expect(errorOf(() => importInto(value))).toBe(expected);
  });
});

function row(id: string, language: string, name = "Ort") {
  return { id, name, language, category: "general" };
}

describe("the online catalogue", () => {
  it("reads at most the first 2,000 rows and drops invalid ones", () => {
    const entries = Array.from({ length: 2_500 }, (_, index) =>
      row(index === 5 ? "abc" : `entry_${String(index).padStart(4, "0")}`, "de"),
    );
    const catalog = parseLoreCatalog({ format: "zanto-lore-catalog", formatVersion: 1, entries });
    expect(catalog.entries).toHaveLength(1_999);
    expect(catalog.entries.some((entry) => entry.id === "abc")).toBe(false);
  });

  it.each([
    [[], "Der Online-Katalog besitzt kein gültiges Format."],
    [
      { format: "x", formatVersion: 1, entries: [] },
      "Der Online-Katalog ist nicht mit dieser ZANTO-Version kompatibel.",
    ],
    [
      { format: "zanto-lore-catalog", formatVersion: 1, entries: {} },
      "Der Online-Katalog ist nicht mit dieser ZANTO-Version kompatibel.",
    ],
  ])("refuses %j", (value, expected) => {
    expect(errorOf(() => parseLoreCatalog(value))).toBe(expected);
  });

  const rows = parseLoreCatalog({
    format: "zanto-lore-catalog",
    formatVersion: 1,
    entries: [
      row("row_de_01", "de", "Burg"),
      row("row_dech01", "de-ch", "Alm"),
      row("row_mul_01", "mul", "Weltkarte"),
      row("row_mulx01", "mul-x", "Andere"),
      row("row_en_01x", "en", "Castle"),
    ],
  }).entries;

  it.each([
    ["all", "", ["row_de_01", "row_dech01", "row_mul_01", "row_mulx01", "row_en_01x"]],
    ["de", "", ["row_de_01", "row_dech01"]],
    ["mul", "", ["row_mul_01"]],
    ["all", "  BURG ", ["row_de_01"]],
    ["all", "de-ch", ["row_dech01"]],
  ])("filters by %s and %j", (language, search, ids) => {
    expect(filterLoreCatalog(rows, search, language, "de").map((r) => r.id)).toEqual(ids);
  });

  it.each([
    [0, ""],
    [1_023, "1023 B"],
    [1_024, "1 KB"],
    [1_587, "1.5 KB"],
  ])("writes %i bytes as %j", (bytes, text) => {
    expect(catalogSizeText(bytes)).toBe(text);
  });
});

describe("the account link", () => {
  const begin = (fields: Record<string, unknown>) => () =>
    parseLinkStart({ device_code: "dev", user_code: "ABCD-EF23", expires_in: 600, ...fields });

  it.each([
    [{ expires_in: 30 }],
    [{ expires_in: 1_000 }],
    [{ user_code: "abcd-ef23" }],
    [{ device_code: "" }],
  ])("refuses a begin reply with %j", (fields) => {
    expect(errorOf(begin(fields))).toBe(
      "zanto.example hat keinen gültigen Verbindungscode geliefert.",
    );
  });

  it("polls every 5 seconds when the service names no interval", () => {
    expect(begin({})().interval).toBe(5);
    expect(begin({ interval: 1 })().interval).toBe(1);
  });

  it("is connected only for a boolean true", () => {
    expect(parseLoreAccountStatus({ connected: "true" }).connected).toBe(false);
    expect(
      parseLoreAccountStatus({ connected: true, user: { displayName: " Leser ", role: "user" } }),
    ).toEqual({ connected: true, displayName: "Leser", role: "user" });
  });
});

describe("lore service error texts", () => {
  it.each([
    [new Error("Command list_web_lore not found"), "Lore-Modul"],
    [new Error("Command other_command not found"), "Command other_command not found"],
    [new Error(""), "Die Verbindung zu zanto.example ist fehlgeschlagen."],
    ["HTTP 500", "HTTP 500"],
  ])("shows %s as %j", (error, expected) => {
    expect(loreServiceErrorText(error)).toContain(expected);
  });
});
