import { describe, expect, it } from "vitest";
import {
  type ChatRecord,
  copyProfile,
  defaultProfileState,
  deleteProfile,
  dropOrphanChats,
  enforceProfileInvariants,
  setGroupMember,
  type ProfileState,
  newCharacter,
  newGroup,
  newPlayer,
  normalizeCharacter,
  normalizeGroup,
} from "../records";

function chatOf(fields: Partial<ChatRecord>): ChatRecord {
  return {
    id: "c",
    mode: "roleplay",
    isGroup: false,
    charId: null,
    groupId: null,
    playerId: "p1",
    ...fields,
  } as ChatRecord;
}

describe("profile normalisers", () => {
  it("keeps an empty voice, reads truthy narrator flags and fills blank names", () => {
    expect(
      normalizeCharacter({
        id: " c1 ",
        name: " ",
        voice: "",
        use_narrator: "yes",
        narrator_voice: 3,
      }),
    ).toEqual({
      ...newCharacter("c1"),
      voice: "",
      use_narrator: true,
    });
    expect(normalizeCharacter({ id: "c1", voice: null })?.voice).toBe("female_01.wav");
    expect(normalizeGroup({ id: "g", name: "Crew", charIds: ["a", 3, "b"] })).toEqual({
      id: "g",
      name: "Crew",
      charIds: ["a", "b"],
    });
    expect(normalizeGroup({ id: "" })).toBeNull();
  });
});

describe("deleting and copying profiles", () => {
  const two: ProfileState = {
    characters: [newCharacter("c1"), newCharacter("c2")],
    players: [newPlayer("p1"), newPlayer("p2")],
    groups: [{ ...newGroup("g1"), charIds: ["c1", "c2"] }, newGroup("g2")],
    activeCharacterId: "c1",
    activePlayerId: "p1",
    activeGroupId: "g1",
  };
  const chats = [
    chatOf({ id: "one", charId: "c1" }),
    chatOf({ id: "group", isGroup: true, groupId: "g1" }),
    chatOf({ id: "free", mode: "free" }),
    chatOf({ id: "other", charId: "c2", playerId: "p2" }),
  ];

  it("never deletes the last profile of a kind, nor one that is gone", () => {
    expect(deleteProfile(defaultProfileState(), chats, "player")).toBeNull();
    expect(deleteProfile(two, chats, "char", "gone")).toBeNull();
  });

  it.each([
    ["char", ["group", "free", "other"], { activeCharacterId: "c2" }],
    ["group", ["one", "free", "other"], { activeGroupId: "g2" }],
    ["player", ["other"], { activePlayerId: "p2" }],
  ] as const)("deleting a %s removes the chats that depend on it", (kind, kept, selection) => {
    const result = deleteProfile(two, chats, kind);
    expect(result?.chats.map((chat) => chat.id)).toEqual(kept);
    expect(result?.profiles).toMatchObject(selection);
  });

  it("takes a deleted character out of its groups", () => {
    expect(deleteProfile(two, chats, "char")?.profiles.groups[0]?.charIds).toEqual(["c2"]);
  });

  it("copies a group with its own member list and selects it", () => {
    const copied = copyProfile(
      { ...two, groups: [{ id: "g1", name: "Crew", charIds: ["c1"] }] },
      "group",
    );
    const copy = copied.groups[1]!;
    expect(copy).toMatchObject({ name: "Crew (Kopie)", charIds: ["c1"] });
    expect(copied.activeGroupId).toBe(copy.id);
    expect(copy.charIds).not.toBe(copied.groups[0]?.charIds);
  });

  it("adds a member once and removes it", () => {
    const added = setGroupMember(setGroupMember(two, "c1", true), "c3", true);
    expect(added.groups[0]?.charIds).toEqual(["c1", "c2", "c3"]);
    expect(setGroupMember(added, "c2", false).groups[0]?.charIds).toEqual(["c1", "c3"]);
  });
});

describe("profile invariants", () => {
  it("restores defaults, unique ids, valid members and a valid selection", () => {
    const state = enforceProfileInvariants({
      characters: [newCharacter("a"), newCharacter("a")],
      players: [],
      groups: [{ ...newGroup("g"), charIds: ["a", "gone", "a"] }],
      activeCharacterId: "gone",
      activePlayerId: "gone",
      activeGroupId: "g",
    });
    expect(state.characters).toHaveLength(1);
    expect(state.players.map((player) => player.id)).toEqual(["default_player"]);
    expect(state.groups[0]?.charIds).toEqual(["a"]);
    expect(state).toMatchObject({ activeCharacterId: "a", activePlayerId: "default_player" });
  });

  it("drops chats whose player or partner is gone", () => {
    const profiles = defaultProfileState();
    const kept = dropOrphanChats(
      [
        chatOf({ id: "ok", charId: "default_char", playerId: "default_player" }),
        chatOf({ id: "free", mode: "free", playerId: "default_player" }),
        chatOf({ id: "no-player", charId: "default_char", playerId: "x" }),
        chatOf({ id: "no-group", isGroup: true, groupId: "x", playerId: "default_player" }),
      ],
      profiles,
    );
    expect(kept.map((chat) => chat.id)).toEqual(["ok", "free"]);
  });
});
