import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newCharacter, newPlayer, type CharacterProfile } from "../../records";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport } from "../../shell/fake-transport";
import type { Language } from "../../shell/languages";
import { createProfileCells } from "../chat-cells";
import {
  buildProfileFile,
  profileFileName,
  readProfileFile,
  uniqueProfileName,
  type ProfileFileKind,
} from "./profile-file-format";
import { createProfileFiles } from "./profile-file-transfer";

// The profile file's checks, names and the save and load flows over a fake native side.

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.restoreAllMocks();
});

const AVATAR = "data:image/png;base64,iVBORw0KGgo=";

function character(fields: Partial<CharacterProfile> = {}): CharacterProfile {
  return { ...newCharacter("c1", "Lena"), ...fields };
}

function fileOf(kind: ProfileFileKind, profile: object, extra: object = {}) {
  return {
    format: "zanto-profile",
    formatVersion: 1,
    profileType: kind,
    appVersion: "v3.5.9",
    exportedAt: "2026-12-17T22:00:00.000Z",
    profile,
    ...extra,
  };
}

function jsonReaderMessage(text: string): string {
  try {
    JSON.parse(text);
  } catch (error) {
    return (error as Error).message;
  }
  return "";
}

const failureOf = (run: () => unknown) => {
  try {
    run();
  } catch (error) {
    return (error as { textKey?: string }).textKey;
  }
  return "none";
};

describe("building a profile file", () => {
  it("writes the character's fields in order with the default voice for a blank one", () => {
    const file = buildProfileFile("character", character({ voice: " " }), "v3.5.9", "t");
    expect(Object.keys(file.profile)).toEqual([
      "name",
      "prompt",
      "avatar",
      "voice",
      "useNarrator",
      "narratorVoice",
      "firstMessage",
      "authorsNote",
    ]);
    expect(file.profile).toMatchObject({ voice: "female_01.wav", name: "Lena" });
  });

  it.each([
    ["a 161-character name", { name: "x".repeat(161) }, "invalidName"],
    ["a blank name", { name: "  " }, "invalidName"],
    ["a voice with a colon", { voice: "a:b.wav" }, "invalidVoice"],
    ["an mp3 voice", { voice: "a.mp3" }, "invalidVoice"],
    [
      "an avatar of 6,000,001 characters",
      { avatar: AVATAR + "A".repeat(5_999_969) },
      "invalidAvatar",
    ],
    ["a line break in the avatar", { avatar: "data:image/png;base64,iVBO\nRw==" }, "invalidAvatar"],
    ["an empty avatar", { avatar: "" }, "none"],
    ["a 160-character name", { name: "x".repeat(160) }, "none"],
  ])("%s", (_name, fields, expected) => {
    expect(failureOf(() => buildProfileFile("character", character(fields), "v", "t"))).toBe(
      expected,
    );
  });

  it("refuses a missing profile", () => {
    expect(failureOf(() => buildProfileFile("player", undefined, "v", "t"))).toBe("missingProfile");
  });

  it.each([
    ["character", "Anna / Berta", "ZANTO_Charakter_Anna_-_Berta.zanto-profile"],
    ["character", "...", "ZANTO_Charakter_Charakter.zanto-profile"],
    ["player", "  Max  Mustermann ", "ZANTO_Spieler_Max_Mustermann.zanto-profile"],
  ] as const)("names the %s %j file %s", (kind, name, expected) => {
    expect(profileFileName(kind, name)).toBe(expected);
  });
});

describe("reading a profile file", () => {
  it.each([
    ["formatVersion 2", { formatVersion: 2 }, "newerFile"],
    ["formatVersion as text", { formatVersion: "1" }, "invalidFile"],
    ["formatVersion 0", { formatVersion: 0 }, "invalidFile"],
    ["another format", { format: "x" }, "invalidFile"],
    ["a profile list", { profile: [] }, "invalidFile"],
    ["an unknown kind", { profileType: "group" }, "invalidFile"],
    ["a player file", { profileType: "player" }, "wrongType"],
    ["an unreadable date", { exportedAt: "gestern" }, "invalidFile"],
    ["a long version", { appVersion: "v".repeat(41) }, "invalidFile"],
    ["a newer player file", { formatVersion: 2, profileType: "player" }, "newerFile"],
    [
      "a player file whose version is no text",
      { profileType: "player", appVersion: 1 },
      "wrongType",
    ],
    [
      "a long version and a blank name",
      { appVersion: "v".repeat(41), profile: { name: " " } },
      "invalidFile",
    ],
    ["a valid file", {}, "none"],
  ])("%s", (_name, extra, expected) => {
    const value = fileOf("character", { name: "Lena", prompt: "" }, extra);
    expect(failureOf(() => readProfileFile(value, "character"))).toBe(expected);
  });

  it("makes names unique the way people compare them", () => {
    expect(uniqueProfileName("Lena", [" lena "], "de")).toBe("Lena (2)");
    expect(uniqueProfileName("Lena", ["lena", "Lena (2)"], "de")).toBe("Lena (3)");
    expect(uniqueProfileName("Lena", ["Anna"], "de")).toBe("Lena");
    const long = "x".repeat(160);
    expect(uniqueProfileName(long, [long], "de")).toBe(`${"x".repeat(156)} (2)`);
  });
});

function harness(passwords: (string | null)[], decoded: unknown, lang: Language = "de") {
  const transport = createFakeTransport({
    encrypt_portable_file: (args) => `sealed ${String(args.contentType)}`,
  });
  useTransport(transport);
  const profiles = createProfileCells();
  profiles.characters.value = [character()];
  profiles.activeCharacterId.value = "c1";
  profiles.players.value = [newPlayer("p1", "Max")];
  profiles.activePlayerId.value = "p1";
  const messages: { text: string; kind?: string }[] = [];
  const downloads: string[] = [];
  const calls: string[] = [];
  const files = createProfileFiles({
    profiles,
    language: signal(lang),
    dialogs: {
      showMessage: (text, options) => {
        messages.push({ text, kind: options?.kind });
        return Promise.resolve();
      },
    },
    askFilePassword: () => Promise.resolve(passwords.shift() ?? null),
    // Without a decoded value the file's own text is read as a plain file.
    decodePortableFile: (text) =>
      Promise.resolve(decoded === undefined ? (JSON.parse(text) as unknown) : decoded),
    downloadText: (name) => downloads.push(name),
    chooseFile: () => undefined,
    normalizeAllState: () => calls.push("normalize"),
    openNewSelectionChat: () => calls.push("openChat"),
    saveAllNow: () => {
      calls.push("save");
      return Promise.resolve();
    },
  });
  return { transport, profiles, messages, downloads, calls, files };
}

describe("saving and loading profile files", () => {
  it("saves the selected character encrypted under its file name", async () => {
    const h = harness(["langes Passwort"], null);
    await h.files.exportProfileFile("character");
    expect(h.transport.calls[0]?.args.contentType).toBe("profile");
    expect(h.downloads).toEqual(["ZANTO_Charakter_Lena.zanto-profile"]);
    expect(h.messages[0]?.text).toBe(
      "„Lena“ wurde als eigenständige Profildatei gespeichert.\n\nDie Datei ist mit einem eigenen Passwort verschlüsselt.",
    );
  });

  it("tells a character file loaded on the player tab apart", async () => {
    const h = harness([], fileOf("character", { name: "Lena", prompt: "" }));
    h.files.pickProfileFile("player");
    await h.files.loadProfileFile(new File(["{}"], "x.zanto-profile"));
    expect(h.messages).toEqual([
      {
        text: "Die Datei enthält Charakter statt Spieler. Lade sie im passenden Profilbereich.",
        kind: "error",
      },
    ]);
    expect(h.profiles.players.value).toHaveLength(1);
  });

  it("adds a loaded character as a new, selected profile with its own chat", async () => {
    const h = harness([], fileOf("character", { name: "lena", prompt: "Neu", voice: "" }));
    h.files.pickProfileFile("character");
    await h.files.loadProfileFile(new File(["{}"], "x.zanto-profile"));
    const added = h.profiles.characters.value.at(-1);
    expect(added).toMatchObject({ name: "lena (2)", prompt: "Neu", voice: "female_01.wav" });
    expect(h.profiles.characters.value[0]).toEqual(character());
    expect(h.profiles.activeCharacterId.value).toBe(added?.id);
    expect(h.calls).toEqual(["normalize", "openChat", "save"]);
    expect(h.messages[0]?.text).toContain("„lena (2)“ wurde als neuer Charakter geladen.");
  });

  it.each([
    [12_582_913, "Die verschlüsselte Profildatei ist größer als 12 MB und wird nicht geladen."],
    [12_582_912, jsonReaderMessage("{")],
  ])("checks a file of %i bytes against the 12 MiB cap before reading it", async (size, text) => {
    const h = harness([], undefined);
    let read = false;
    const file = {
      size,
      text: () => {
        read = true;
        return Promise.resolve("{");
      },
    } as unknown as File;
    await h.files.loadProfileFile(file);
    expect(read).toBe(size <= 12_582_912);
    expect(h.messages.map((message) => message.text)).toEqual([text]);
  });
});
