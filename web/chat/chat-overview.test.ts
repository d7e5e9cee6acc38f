import { describe, expect, it } from "vitest";
import {
  filterAndSortEntries,
  lastActivityText,
  overviewEntries,
  overviewScopeTitle,
  profileScopedEntries,
  type ChatOverviewEntry,
  type OverviewSort,
  type OverviewTypeFilter,
} from "./chat-overview";
import { EPOCH_ISO } from "../shell/record-helpers";
import { said } from "./test-support/chat-action-harness";
import { CHARACTERS, GROUPS, listChat, PLAYERS } from "./test-support/chat-list-harness";

const profiles = { players: PLAYERS, characters: CHARACTERS, groups: GROUPS };

describe("overview entries", () => {
  it("lists only chats with a player message, newest change first", () => {
    const greetingOnly = listChat("greeting", { messages: [said("Willkommen!", "ai")] });
    const blankTurn = listChat("blank", { messages: [said("   ")] });
    const older = listChat("older", {
      messages: [said("Hallo")],
      updatedAt: "2026-01-01T10:00:00.000Z",
    });
    const newer = listChat("newer", {
      messages: [said("Hi")],
      updatedAt: "2026-02-01T10:00:00.000Z",
    });
    const entries = overviewEntries([greetingOnly, blankTurn, older, newer], profiles, "de");
    expect(entries.map((entry) => entry.chatId)).toEqual(["newer", "older"]);
  });

  it("previews the newest message with content on one line, cut to 180 characters", () => {
    const long = `Erste Zeile\n\n  zweite\tZeile ${"x".repeat(200)}`;
    const chat = listChat("a", {
      messages: [
        said("Hallo"),
        { ...said(long, "ai"), timestamp: "18:30 – 14.3.2026" },
        said("  "),
      ],
      lastModelName: "",
      aiProfileModelKey: "family|preset|Magnum 12B",
    });
    const [entry] = overviewEntries([chat], profiles, "de");
    expect(entry?.preview).toHaveLength(180);
    expect(entry?.preview.startsWith("Erste Zeile zweite Zeile xxx")).toBe(true);
    expect(entry).toMatchObject({
      lastTimestamp: "18:30 – 14.3.2026",
      playerName: "Anna",
      partnerName: "Mira",
      messageCount: 3,
      modelName: "Magnum 12B",
    });
  });
});

describe("profile scope", () => {
  const entries = overviewEntries(
    [
      listChat("anna_mira", { messages: [said("a")] }),
      listChat("ben_mira", { playerId: "ben", messages: [said("b")] }),
      listChat("crew", { isGroup: true, groupId: "crew", charId: null, messages: [said("c")] }),
      listChat("free", { mode: "free", messages: [said("d")] }),
    ],
    profiles,
    "de",
  );
  const ids = (tab: "char" | "player" | "group" | "lore") =>
    profileScopedEntries(entries, { tab, characterId: "mira", playerId: "anna", groupId: "crew" })
      .map((entry) => entry.chatId)
      .sort();

  it.each([
    ["char", ["anna_mira", "ben_mira"]],
    ["player", ["anna_mira", "crew", "free"]],
    ["group", ["crew"]],
    ["lore", []],
  ] as const)("on the %s tab lists %j", (tab, expected) => {
    expect(ids(tab)).toEqual(expected);
  });

  it.each([
    ["char", "de", "Chats mit Mira"],
    ["player", "en", "Chats by Anna"],
    ["group", "de", "Chats der Gruppe Crew"],
  ] as const)("titles the %s tab in %s", (tab, language, title) => {
    expect(
      overviewScopeTitle(tab, { character: "Mira", player: "Anna", group: "Crew" }, language),
    ).toBe(title);
  });
});

function entry(fields: Partial<ChatOverviewEntry>): ChatOverviewEntry {
  return {
    chatId: fields.title ?? "",
    title: "",
    playerId: "anna",
    characterId: "mira",
    groupId: null,
    isGroup: false,
    mode: "roleplay",
    playerName: "Bert",
    partnerName: "Mira",
    messageCount: 1,
    createdAt: EPOCH_ISO,
    updatedAt: EPOCH_ISO,
    lastTimestamp: "",
    preview: "",
    modelName: "",
    ...fields,
  };
}

describe("search, filter and order", () => {
  const entries = [
    entry({
      title: "Übung",
      updatedAt: "2026-01-03T00:00:00Z",
      messageCount: 5,
      playerName: "Anna",
    }),
    entry({ title: "Abend", updatedAt: "2026-01-01T00:00:00Z", messageCount: 9 }),
    entry({ title: "Zelt", updatedAt: "2026-01-04T00:00:00Z", messageCount: 5, isGroup: true }),
    entry({
      title: "Frage",
      updatedAt: "2026-01-02T00:00:00Z",
      mode: "free",
      preview: "Was sagt ANNA?",
    }),
    entry({ title: "İstanbul", updatedAt: "2026-01-05T00:00:00Z", modelName: "Magnum" }),
  ];
  const titles = (search: string, type: OverviewTypeFilter, sort: OverviewSort, language = "de") =>
    filterAndSortEntries(entries, search, type, sort, language).map((found) => found.title);

  it.each([
    ["recent", "all", "", ["İstanbul", "Zelt", "Übung", "Frage", "Abend"]],
    ["oldest", "all", "", ["Abend", "Frage", "Übung", "Zelt", "İstanbul"]],
    ["title", "all", "", ["Abend", "Frage", "İstanbul", "Übung", "Zelt"]],
    ["messages", "all", "", ["Abend", "Zelt", "Übung", "İstanbul", "Frage"]],
    ["recent", "single", "", ["İstanbul", "Übung", "Abend"]],
    ["recent", "group", "", ["Zelt"]],
    ["recent", "free", "", ["Frage"]],
    ["recent", "all", "  anna ", ["Übung", "Frage"]],
    ["title", "all", "MAGNUM", ["İstanbul"]],
    ["recent", "all", "niemand", []],
  ] as const)("sorted by %s, type %s, search %j", (sort, type, search, expected) => {
    expect(titles(search, type, sort)).toEqual(expected);
  });

  it("lower-cases in the interface language's locale", () => {
    // In Polish as in German the dotted capital I lower-cases to "i" with a combining dot.
    expect(titles("i̇stanbul", "all", "recent", "pl")).toEqual(["İstanbul"]);
  });
});

describe("last activity", () => {
  it.each([
    ["the change time", "2026-03-14T17:30:00.000Z", "", "14.03.2026, "],
    [
      "the newest message's stamp at the epoch",
      EPOCH_ISO,
      "18:30 – 14.3.2026",
      "18:30 – 14.3.2026",
    ],
    ["the empty text without either", EPOCH_ISO, "", "Noch keine Nachricht"],
  ])("shows %s", (_case, updatedAt, lastTimestamp, expected) => {
    expect(lastActivityText({ updatedAt, lastTimestamp }, "de", "Noch keine Nachricht")).toContain(
      expected,
    );
  });
});
