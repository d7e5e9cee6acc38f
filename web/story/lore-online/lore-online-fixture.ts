import { signal } from "@preact/signals";
import { newCharacter, newPlayer, type ChatRecord, type LoreEntry } from "../../records";
import type { LoreProfiles } from "../lore-chat-state";
import { normalizeLoreEntry } from "../lore-records";

// A small lorebook world for the online lore's tests.

export function loreEntry(fields: Record<string, unknown>): LoreEntry {
  const entry = normalizeLoreEntry({ id: "lore_a", name: "Taverne", content: "Warm.", ...fields });
  if (!entry) throw new Error("fixture entry");
  return entry;
}

export function loreWorld() {
  const profiles: LoreProfiles = {
    characters: [newCharacter("char_lena", "Lena")],
    players: [newPlayer("player_max", "Max")],
    groups: [],
  };
  const chat = {
    id: "chat_1",
    isGroup: false,
    groupId: null,
    charId: "char_lena",
    playerId: "player_max",
    loreEntryStates: {},
  } as unknown as ChatRecord;
  let ids = 0;
  return {
    profiles,
    lorebook: signal<readonly LoreEntry[]>([loreEntry({ category: "location" })]),
    chats: signal<readonly ChatRecord[]>([chat]),
    makeId: (prefix: string) => `${prefix}_${String(++ids)}`,
  };
}

export function portableFile(entry: Record<string, unknown>, extra: Record<string, unknown> = {}) {
  return {
    format: "zanto-lore-entry",
    formatVersion: 1,
    appVersion: "v3.5.9",
    exportedAt: "2026-12-17T22:00:00.000Z",
    clientEntryId: "lore_x",
    language: "de",
    translation: null,
    entry: { name: "Burg", keywords: "", content: "Alt.", category: "general", ...entry },
    ...extra,
  };
}
