import { describe, expect, it } from "vitest";
import { defaultAiParams } from "../ai";
import {
  newCharacter,
  newGroup,
  newPlayer,
  normalizeChat,
  type ChatMessage,
  type ChatRecord,
  type ChatRecordDeps,
  type LoreEntry,
} from "../records";
import { storyHooks } from "./chat-story-hooks";
import { buildLocationCanonBlock, buildLocationCanonNote } from "./location-canon";
import { locationChain } from "./location-chain";
import { guessLocationOwners } from "./location-owners";
import { applyChatLoreStates, type LoreProfiles } from "./lore-chat-state";
import {
  setLoreCategory,
  uniqueLoreName,
  detectLocationFromText,
  type LoreCells,
} from "./lore-editing";
import { enforceLoreInvariants } from "./lore-invariants";
import {
  findLocationMention,
  lastWholeWordIndex,
  loreContextBlock,
  matchLoreEntries,
} from "./lore-matching";
import { loreEntryName, normalizeLoreEntry, normalizeLoreEntryStates } from "./lore-records";

function entry(id: string, fields: Partial<LoreEntry> = {}): LoreEntry {
  return normalizeLoreEntry({ id, name: id, content: `Über ${id}.`, ...fields })!;
}

function place(id: string, fields: Partial<LoreEntry> = {}): LoreEntry {
  return entry(id, { category: "location", ...fields });
}

const said = (...contents: string[]): ChatMessage[] =>
  contents.map((content) => ({ role: "user", content, charId: null }));

const profiles: LoreProfiles = {
  characters: [
    { ...newCharacter("c1"), name: "Sophie" },
    { ...newCharacter("c2"), name: "Al" },
  ],
  players: [{ ...newPlayer("p1"), name: "Lena" }],
  groups: [newGroup("g1")],
};

const deps: ChatRecordDeps = {
  story: storyHooks("de"),
  normalizeParams: () => defaultAiParams(),
  matchingPresetId: () => null,
};

function chatWith(fields: Record<string, unknown> = {}): ChatRecord {
  return normalizeChat({ id: "chat_1", charId: "c1", playerId: "p1", ...fields }, deps)!;
}

describe("lastWholeWordIndex", () => {
  it.each([
    ["bobby und bob-cat", -1],
    ["Da ist bob, und bob.", 16],
    ["bob", 0],
  ])("finds bob in %j at %i", (text, index) => {
    expect(lastWholeWordIndex(text, "bob")).toBe(index);
  });
});

describe("matchLoreEntries", () => {
  it("matches the entries named last, longer keywords first, at most four", () => {
    const entries = [
      entry("a", { keywords: "turm" }),
      entry("b", { keywords: "alter turm" }),
      entry("c", { keywords: "brücke" }),
      entry("d", { keywords: "fluss" }),
      entry("e", { keywords: "wald" }),
    ];
    const matches = matchLoreEntries(said("Wald, Fluss und Brücke beim alter turm"), entries, "de");
    expect(matches.map((match) => [match.entryId, match.keyword])).toEqual([
      ["a", "turm"],
      ["b", "alter turm"],
      ["c", "brücke"],
      ["d", "fluss"],
    ]);
  });

  it.each([
    ["a two-character keyword", entry("x", { keywords: "ax" }), "Die Ax liegt hier", []],
    ["a place by its name", place("Taverne", { keywords: "" }), "Ab in die Taverne!", ["Taverne"]],
    ["a disabled entry", entry("x", { keywords: "schwert", enabled: false }), "Das Schwert", []],
    [
      "an entry without content",
      entry("x", { keywords: "schwert", content: "  " }),
      "Das Schwert",
      [],
    ],
  ])("%s", (_, loreEntry, text, ids) => {
    expect(matchLoreEntries(said(text), [loreEntry], "de").map((match) => match.entryId)).toEqual(
      ids,
    );
  });

  it("looks only at the last four messages that are not notices", () => {
    const messages = [
      ...said("Das Schwert", "a", "b", "c"),
      { role: "system" as const, content: "x", charId: null },
      ...said("d"),
    ];
    expect(matchLoreEntries(messages, [entry("s", { keywords: "schwert" })], "de")).toEqual([]);
  });

  it("caps the lore block at 6,000 characters", () => {
    const long = (id: string) => ({
      entryId: id,
      entryName: id,
      keyword: id,
      content: "x".repeat(5_000),
      category: "general" as const,
    });
    const block = loreContextBlock([long("a"), long("b"), long("c")]);
    expect(block.length).toBeLessThanOrEqual(6_000);
    expect(block.split("\n").map((line) => line.slice(0, 5))).toEqual(["- a: ", "- b: "]);
  });
});

describe("locations", () => {
  it("follows parents to the root and stops at an unusable one", () => {
    const entries = [
      place("Stadt"),
      place("Haus", { parentLocationId: "Stadt" }),
      place("Küche", { parentLocationId: "Haus" }),
    ];
    expect(locationChain("Küche", entries).map((chained) => chained.id)).toEqual([
      "Stadt",
      "Haus",
      "Küche",
    ]);
    const disabledParent = entries.map((chained) =>
      chained.id === "Haus" ? { ...chained, enabled: false } : chained,
    );
    expect(locationChain("Küche", disabledParent).map((chained) => chained.id)).toEqual(["Küche"]);
    expect(locationChain("Haus", disabledParent)).toEqual([]);
  });

  it("keeps the 12 innermost places of a deeper nesting", () => {
    const entries = Array.from({ length: 13 }, (_, level) =>
      place(`L${level}`, { parentLocationId: level ? `L${level - 1}` : null }),
    );
    const chain = locationChain("L12", entries);
    expect(chain.map((chained) => chained.id)).toEqual(
      entries.slice(1).map((chained) => chained.id),
    );
  });

  it("switches to the place named last and keeps it when none is named", () => {
    const entries = [place("Haus"), place("Küche", { keywords: "herd" })];
    expect(
      findLocationMention("Ich gehe ins Haus und dann in die Küche.", entries, "de")?.entryId,
    ).toBe("Küche");
    const chat = chatWith({ activeLocationLoreId: "Haus" });
    const lorebook = [place("Haus"), place("Küche", { keywords: "herd" })];
    chat.loreEntryStates = normalizeLoreEntryStates({
      Haus: { enabled: true },
      Küche: { enabled: true },
    });
    expect(detectLocationFromText(chat, "Nichts Besonderes.", lorebook, profiles, "de")).toBeNull();
    expect(chat.activeLocationLoreId).toBe("Haus");
    detectLocationFromText(chat, "Ab zum Herd", lorebook, profiles, "de");
    expect(chat.activeLocationLoreId).toBe("Küche");
  });

  it.each([
    ["Sophies Haus", ["c1"]],
    ["Das Haus von Sophie", ["c1"]],
    ["Lenas Wohnung", ["p1"]],
    ["Als Werkstatt", []],
  ])("guesses the owner of %s", (name, owners) => {
    expect(guessLocationOwners(place(name), profiles, "de").map((ref) => ref.id)).toEqual(owners);
  });

  it("writes the canon block and note", () => {
    const chain = [
      place("Stadt", { content: "Eine Hafenstadt." }),
      {
        ...place("Sophies Haus", {
          content: " Ein kleines Haus. ",
          locationOwners: [{ kind: "character", id: "c1" }],
          locationResidents: [
            { kind: "character", id: "c1" },
            { kind: "character", id: "c2" },
          ],
        }),
        // As a chat's state puts them: guests exist per chat only.
        locationGuests: [{ kind: "player", id: "p1" }],
      } satisfies LoreEntry,
    ];
    const player = { ref: { kind: "player" as const, id: "p1" }, name: "Lena" };
    const character = { ref: { kind: "character" as const, id: "c1" }, name: "Sophie" };
    expect(buildLocationCanonBlock(chain, player, character, profiles)).toBe(
      [
        "=== AKTUELLE LOCATION – VERBINDLICHER SZENENZUSTAND / HARD CANON ===",
        "Ortspfad / location path: Stadt → Sophies Haus",
        "--- ÜBERGEORDNETER ORT / PARENT PLACE: Stadt ---\nEine Hafenstadt.\n\n--- AKTUELLER ORT / CURRENT PLACE: Sophies Haus ---\nBesitzer / owner: Sophie\nDauerhafte Bewohner / permanent residents: Al\nEin kleines Haus.",
        "Rollen an diesem Ort / roles here:\nLena: Gast / guest\nSophie: Eigentümer/in / owner",
        "VERBINDLICHE REGELN:",
        "- Die Szene findet weiterhin an diesem Ort statt, bis ZANTO eine andere Location aktiviert.",
        "- Besitzer- und Bewohnerangaben sind unveränderliche Fakten. Weise den Ort niemals einer anderen Person zu.",
        "- Besitzer und dauerhafte Bewohner kennen ihr Zuhause. Stelle den Ort für sie niemals als fremd oder erstmals gesehen dar.",
        "- Falls ältere Chatnachrichten diesem Ortszustand widersprechen, sind diese Aussagen Fehler. Befolge immer den hier angegebenen aktuellen Zustand.",
        "- Eine nur erwähnte andere Location verändert den Aufenthaltsort nicht.",
      ].join("\n\n"),
    );
    expect(buildLocationCanonNote(chain, player, character, profiles)).toBe(
      "[OOC HARD CANON: Aktuelle Location: Stadt → Sophies Haus. Besitzer: Sophie. Dauerhafte Bewohner: Al. Lena ist hier Gast. Sophie ist Eigentümer/in und kennt dieses Zuhause vollständig. Widersprich diesen Fakten nicht, auch wenn ältere Nachrichten etwas anderes behaupten.]",
    );
    expect(buildLocationCanonBlock([], player, character, profiles)).toBe("");
  });
});

describe("lore records", () => {
  it.each([
    ["📍  Taverne", "Taverne"],
    ["ðŸ“\uFFFD Taverne", "Taverne"],
    ["KrÃ¤uterladen", "Kräuterladen"],
    ["  ", "Neuer Eintrag"],
  ])("names %j as %j", (stored, name) => {
    expect(loreEntryName(stored)).toBe(name);
  });

  it("reads ids and keys that name object members as invalid", () => {
    expect(normalizeLoreEntry({ id: "__proto__" })).toBeNull();
    const states = normalizeLoreEntryStates(
      JSON.parse('{"__proto__": {"enabled": false}, "constructor": {}, " ": {}, "lore_1": {}}'),
    );
    expect(Object.keys(states)).toEqual(["lore_1"]);
    expect(Object.getPrototypeOf(states)).toBe(Object.prototype);
  });

  it.each([
    ["Taverne", ["Taverne"], "Taverne (2)"],
    ["taverne", ["Taverne", "Taverne (2)"], "taverne (3)"],
    ["Neu", ["Alt"], "Neu"],
  ])("uniqueLoreName(%s)", (name, taken, expected) => {
    expect(
      uniqueLoreName(
        name,
        taken.map((id) => entry(id)),
        "de",
      ),
    ).toBe(expected);
  });

  it("cuts a long name so that the suffix fits", () => {
    const long = "ä".repeat(160);
    const unique = uniqueLoreName(long, [entry("x", { name: long })], "de");
    expect(Array.from(unique)).toHaveLength(160);
    expect(unique.endsWith("ä (2)")).toBe(true);
  });
});

describe("enforceLoreInvariants", () => {
  it("cuts cycles, filters roles and rebuilds every chat's states", () => {
    const lorebook = [
      place("a", {
        parentLocationId: "b",
        locationOwners: [{ kind: "character", id: "gone" }],
        name: "Sophies Haus",
      }),
      place("b", { parentLocationId: "a", locationResidents: [{ kind: "player", id: "p1" }] }),
      place("self", { parentLocationId: "self" }),
      entry("g", { parentLocationId: "a", locationOwners: [{ kind: "player", id: "p1" }] }),
      place("a"),
    ];
    const chat = chatWith({
      activeLocationLoreId: "b",
      loreEntryStates: {
        b: { enabled: true, locationOwners: [{ kind: "player", id: "p1" }] },
        old: {},
      },
    });
    const { lorebook: fixed, chats } = enforceLoreInvariants(lorebook, [chat], profiles, "de");
    expect(fixed.map((fixedEntry) => [fixedEntry.id, fixedEntry.parentLocationId])).toEqual([
      ["a", null],
      ["b", null],
      ["self", null],
      ["g", null],
    ]);
    expect(fixed[0]?.locationOwners).toEqual([{ kind: "character", id: "c1" }]);
    expect(fixed[3]?.locationOwners).toEqual([]);
    const states = chats[0]!.loreEntryStates;
    expect(Object.keys(states)).toEqual(["a", "b", "self", "g"]);
    expect(states.b).toEqual({
      enabled: true,
      locationOwners: [{ kind: "player", id: "p1" }],
      locationResidents: [],
      locationGuests: [{ kind: "character", id: "c1" }],
    });
    expect(chats[0]?.activeLocationLoreId).toBe("b");
  });

  it("clears a current place that is disabled in the chat or in a free chat", () => {
    const lorebook = [place("a")];
    const disabled = chatWith({
      activeLocationLoreId: "a",
      loreEntryStates: { a: { enabled: false } },
    });
    const free = chatWith({
      id: "f",
      mode: "free",
      activeLocationLoreId: "a",
      loreEntryStates: { a: { enabled: true } },
    });
    const { chats } = enforceLoreInvariants(lorebook, [disabled, free], profiles, "de");
    expect(chats.map((fixed) => fixed.activeLocationLoreId)).toEqual([null, null]);
  });
});

describe("setLoreCategory", () => {
  it("turning a place general clears current places and its children's parent links", () => {
    const cells: LoreCells = {
      lorebook: { value: [place("haus"), place("küche", { parentLocationId: "haus" })] },
      chats: { value: [chatWith({ activeLocationLoreId: "haus" })] },
      profiles,
      language: "de",
    };
    setLoreCategory(cells, "haus", "general");
    expect(
      cells.lorebook.value.map((changed) => [changed.category, changed.parentLocationId]),
    ).toEqual([
      ["general", null],
      ["location", null],
    ]);
    expect(cells.chats.value[0]?.activeLocationLoreId).toBeNull();
    expect(
      applyChatLoreStates(cells.chats.value[0]!, cells.lorebook.value, profiles)[0]?.locationGuests,
    ).toEqual([]);
  });
});
