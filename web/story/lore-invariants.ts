import { ownEntry, storedUnlessChanged } from "../shell/record-helpers";
import type { ChatRecord, LoreEntry, LoreEntryState, ProfileRef } from "../records";
import { isUsablePlace } from "./location-chain";
import { guessLocationOwners } from "./location-owners";
import {
  defaultLoreState,
  locationState,
  refExists,
  withoutRefs,
  type LoreProfiles,
} from "./lore-chat-state";

// The rules that keep lore consistent after loading or an import: unique ids, roles that name
// existing profiles, no cycles of places, one state per entry in every chat, and a current
// place only where it can be one.

export interface LoreWorld {
  lorebook: LoreEntry[];
  chats: ChatRecord[];
}

function uniqueEntries(lorebook: readonly LoreEntry[]): LoreEntry[] {
  const seen = new Set<string>();
  return lorebook.filter((entry) => {
    if (entry.id === "" || seen.has(entry.id)) return false;
    seen.add(entry.id);
    return true;
  });
}

function existing(refs: readonly ProfileRef[], profiles: LoreProfiles): ProfileRef[] {
  return refs.filter((ref) => refExists(ref, profiles));
}

function withValidRoles(
  entry: LoreEntry,
  places: ReadonlySet<string>,
  profiles: LoreProfiles,
  language: string,
): LoreEntry {
  if (entry.category !== "location") {
    return {
      ...entry,
      parentLocationId: null,
      locationOwners: [],
      locationResidents: [],
      locationGuests: [],
    };
  }
  const kept = existing(entry.locationOwners, profiles);
  const owners = kept.length > 0 ? kept : guessLocationOwners(entry, profiles, language);
  const parent = entry.parentLocationId;
  return {
    ...entry,
    parentLocationId: parent !== null && parent !== entry.id && places.has(parent) ? parent : null,
    locationOwners: owners,
    locationResidents: withoutRefs(existing(entry.locationResidents, profiles), owners),
    locationGuests: [],
  };
}

function leadsBackToItself(entry: LoreEntry, byId: ReadonlyMap<string, LoreEntry>): boolean {
  const visited = new Set<string>();
  let id = entry.parentLocationId;
  while (id !== null && !visited.has(id)) {
    if (id === entry.id) return true;
    visited.add(id);
    id = byId.get(id)?.parentLocationId ?? null;
  }
  return false;
}

function chatStates(chat: ChatRecord, lorebook: readonly LoreEntry[], profiles: LoreProfiles) {
  const states: Record<string, LoreEntryState> = {};
  for (const entry of lorebook) {
    const stored = ownEntry(chat.loreEntryStates, entry.id);
    if (!stored) {
      states[entry.id] = defaultLoreState(entry, chat, profiles);
    } else if (entry.category !== "location") {
      states[entry.id] = {
        enabled: stored.enabled,
        locationOwners: [],
        locationResidents: [],
        locationGuests: [],
      };
    } else {
      const owners = existing(stored.locationOwners, profiles);
      states[entry.id] = locationState(
        stored.enabled,
        owners,
        existing(stored.locationResidents, profiles),
        chat,
        profiles,
      );
    }
  }
  return states;
}

function currentPlace(
  chat: ChatRecord,
  states: Readonly<Record<string, LoreEntryState>>,
  lorebook: readonly LoreEntry[],
): string | null {
  const id = chat.activeLocationLoreId;
  if (id === null || chat.mode === "free") return null;
  const entry = lorebook.find((candidate) => candidate.id === id);
  const state = ownEntry(states, id);
  return entry && state && isUsablePlace({ ...entry, enabled: state.enabled }) ? id : null;
}

export function enforceLoreInvariants(
  lorebook: readonly LoreEntry[],
  chats: readonly ChatRecord[],
  profiles: LoreProfiles,
  language: string,
): LoreWorld {
  const unique = uniqueEntries(lorebook);
  const places = new Set(
    unique.filter((entry) => entry.category === "location").map((entry) => entry.id),
  );
  const checked = unique.map((entry) => withValidRoles(entry, places, profiles, language));
  const byId = new Map(checked.map((entry) => [entry.id, entry]));
  const acyclic = checked.map((entry) =>
    leadsBackToItself(entry, byId) ? { ...entry, parentLocationId: null } : entry,
  );
  return {
    lorebook: acyclic,
    chats: chats.map((chat) => {
      const loreEntryStates = chatStates(chat, acyclic, profiles);
      const activeLocationLoreId = currentPlace(chat, loreEntryStates, acyclic);
      return storedUnlessChanged(chat, { ...chat, loreEntryStates, activeLocationLoreId });
    }),
  };
}
