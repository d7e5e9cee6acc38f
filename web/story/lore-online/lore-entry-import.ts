import { batch } from "@preact/signals";
import type { ChatRecord, LoreEntry, LoreEntryState, ProfileRef } from "../../records";
import { isObject, type JsonObject } from "../../shell/record-helpers";
import { locationGuestsOf, type LoreProfiles } from "../lore-chat-state";
import { uniqueLoreName } from "../lore-editing";
import { normalizeMatchText } from "../lore-matching";
import { loreLanguageCode, normalizeTranslation, profileRefKey } from "../lore-records";
import { validateLoreFields } from "./lore-entry-file";
import { LORE_ENTRY_FORMAT, LORE_ENTRY_FORMAT_VERSION } from "./lore-online-constants";

// A lore entry from a file or a download enters the lorebook as a new entry, never over an
// existing one. People and the parent place are found by id, else by name; every chat gets
// its state for the entry in the same change.

export interface LoreWorld {
  readonly lorebook: readonly LoreEntry[];
  readonly chats: readonly ChatRecord[];
  readonly profiles: LoreProfiles;
  readonly language: string;
  readonly makeId: (prefix: string) => string;
}

/** The lorebook and chats with the entry added, applied by the caller in one change. */
export interface LoreAddition {
  readonly lorebook: LoreEntry[];
  readonly chats: ChatRecord[];
  readonly entry: LoreEntry;
}

export interface ImportedLoreEntry {
  readonly addition: LoreAddition;
  readonly originalLanguage: string;
  readonly parentMissing: boolean;
  readonly unresolvedPeople: number;
}

function strictLanguage(value: unknown): string {
  if (value === undefined || value === null || value === "") return "und";
  const code = loreLanguageCode(value);
  if (code === "") throw new Error("Die Originalsprache des Lore-Eintrags ist ungültig.");
  return code;
}

function strictTranslation(value: unknown): LoreEntry["translation"] {
  if (value === undefined || value === null) return null;
  const invalid = new Error("Die Übersetzungsherkunft des Lore-Eintrags ist ungültig.");
  if (!isObject(value) || Array.isArray(value)) throw invalid;
  const version = value.sourceVersion;
  if (version !== undefined && version !== null && typeof version !== "number") throw invalid;
  const translation = normalizeTranslation(value);
  if (!translation) throw invalid;
  return translation;
}

function resolveRefs(value: unknown, profiles: LoreProfiles, language: string): ProfileRef[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const refs: ProfileRef[] = [];
  for (const item of value) {
    if (!isObject(item) || (item.kind !== "character" && item.kind !== "player")) continue;
    const list = item.kind === "character" ? profiles.characters : profiles.players;
    const wanted = typeof item.name === "string" ? normalizeMatchText(item.name, language) : null;
    const profile =
      list.find((candidate) => candidate.id === item.id) ??
      list.find((candidate) => normalizeMatchText(candidate.name, language) === wanted);
    if (!profile) continue;
    const ref: ProfileRef = { kind: item.kind, id: profile.id };
    if (seen.has(profileRefKey(ref))) continue;
    seen.add(profileRefKey(ref));
    refs.push(ref);
  }
  return refs;
}

function findParent(value: unknown, world: LoreWorld): LoreEntry | undefined {
  if (!isObject(value)) return undefined;
  const wanted =
    typeof value.name === "string" ? normalizeMatchText(value.name, world.language) : null;
  return world.lorebook.find(
    (entry) =>
      entry.category === "location" &&
      (entry.id === value.id || normalizeMatchText(entry.name, world.language) === wanted),
  );
}

function readFile(value: unknown): { file: JsonObject; entry: JsonObject } {
  if (!isObject(value) || Array.isArray(value)) throw new Error("Ungültige Lore-Datei");
  const { entry } = value;
  if (
    value.format !== LORE_ENTRY_FORMAT ||
    value.formatVersion !== LORE_ENTRY_FORMAT_VERSION ||
    !isObject(entry)
  ) {
    throw new Error("Diese Datei ist kein einzelner ZANTO-Lore-Eintrag.");
  }
  return { file: value, entry };
}

const listLength = (value: unknown) => (Array.isArray(value) ? value.length : 0);

export function importLoreEntryFile(value: unknown, world: LoreWorld): ImportedLoreEntry {
  const { file, entry: portable } = readFile(value);
  const fields = validateLoreFields(portable);
  const language = strictLanguage(file.language);
  const translation = strictTranslation(file.translation);
  const category = portable.category === "location" ? "location" : "general";
  const isLocation = category === "location";
  const owners = isLocation
    ? resolveRefs(portable.locationOwners, world.profiles, world.language)
    : [];
  const ownerKeys = new Set(owners.map(profileRefKey));
  const residents = isLocation
    ? resolveRefs(portable.locationResidents, world.profiles, world.language).filter(
        (ref) => !ownerKeys.has(profileRefKey(ref)),
      )
    : [];
  const parent = isLocation ? findParent(portable.parentLocation, world) : undefined;
  const parentMissing = isLocation && isObject(portable.parentLocation) && !parent;
  const entry: LoreEntry = {
    id: world.makeId("lore"),
    name: uniqueLoreName(fields.name, world.lorebook, world.language),
    keywords: fields.keywords,
    content: fields.content,
    language,
    translation,
    enabled: portable.enabled !== false,
    category,
    parentLocationId: parent?.id ?? null,
    locationOwners: owners,
    locationResidents: residents,
    locationGuests: [],
  };
  const chats = world.chats.map((chat) => {
    const state: LoreEntryState = {
      enabled: isLocation ? false : entry.enabled,
      locationOwners: owners.map((ref) => ({ ...ref })),
      locationResidents: residents.map((ref) => ({ ...ref })),
      locationGuests: isLocation ? locationGuestsOf(owners, residents, chat, world.profiles) : [],
    };
    return { ...chat, loreEntryStates: { ...chat.loreEntryStates, [entry.id]: state } };
  });
  const listed = listLength(portable.locationOwners) + listLength(portable.locationResidents);
  return {
    addition: { lorebook: [...world.lorebook, entry], chats, entry },
    originalLanguage: language,
    parentMissing,
    unresolvedPeople: Math.max(0, listed - owners.length - residents.length),
  };
}

/** Writes an addition into the lorebook's and the chats' cells in one change. */
export function applyLoreAddition(
  cells: { lorebook: { value: readonly LoreEntry[] }; chats: { value: readonly ChatRecord[] } },
  addition: LoreAddition,
): void {
  batch(() => {
    cells.lorebook.value = addition.lorebook;
    cells.chats.value = addition.chats;
  });
}
