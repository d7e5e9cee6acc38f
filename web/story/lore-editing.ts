import {
  updateChat,
  type Cell,
  type ChatRecord,
  type LoreCategory,
  type LoreEntry,
  type LoreEntryState,
  type LoreMatch,
  type ProfileRef,
} from "../records";
import type { Language } from "../shell/languages";
import { storyHooks } from "./chat-story-hooks";
import { isUsablePlace, locationChain } from "./location-chain";
import { guessLocationOwners } from "./location-owners";
import {
  applyChatLoreStates,
  chatLoreState,
  locationState,
  withoutRefs,
  type LoreProfiles,
} from "./lore-chat-state";
import { findLocationMention, normalizeMatchText } from "./lore-matching";
import { LORE_NAME_MAX_CHARS, loreEntryName, loreLanguageCode } from "./lore-records";

// Changes of lore and locations. Changes of the lorebook replace its list; changes of one chat's
// state go through `updateChat`.

export interface LoreCells {
  lorebook: Cell<readonly LoreEntry[]>;
  chats: Cell<readonly ChatRecord[]>;
  profiles: LoreProfiles;
  language: Language;
}

/** Lore names are limited in code points, so a cut never splits a character in two. */
function cutCodePoints(text: string, max: number): string {
  const points = Array.from(text);
  return points.length > max ? points.slice(0, max).join("") : text;
}

/** A name for a new entry that no entry has yet: "Taverne", else "Taverne (2)", "Taverne (3)" … */
export function uniqueLoreName(
  name: string,
  lorebook: readonly LoreEntry[],
  language: string,
): string {
  const base = cutCodePoints(loreEntryName(name), LORE_NAME_MAX_CHARS);
  const taken = new Set(lorebook.map((entry) => normalizeMatchText(entry.name, language)));
  if (!taken.has(normalizeMatchText(base, language))) return base;
  for (let k = 2; ; k++) {
    const suffix = ` (${k})`;
    const candidate = cutCodePoints(base, LORE_NAME_MAX_CHARS - suffix.length) + suffix;
    if (!taken.has(normalizeMatchText(candidate, language))) return candidate;
  }
}

function replaceEntry(cells: LoreCells, entryId: string, change: (entry: LoreEntry) => LoreEntry) {
  cells.lorebook.value = cells.lorebook.value.map((entry) =>
    entry.id === entryId ? change(entry) : entry,
  );
}

function rebuiltState(chat: ChatRecord, entry: LoreEntry, cells: LoreCells): LoreEntryState {
  const state = chatLoreState(chat, entry, cells.profiles);
  if (entry.category !== "location") {
    return {
      enabled: state.enabled,
      locationOwners: [],
      locationResidents: [],
      locationGuests: [],
    };
  }
  const unset = state.locationOwners.length === 0 && state.locationResidents.length === 0;
  const owners = unset
    ? guessLocationOwners(entry, cells.profiles, cells.language)
    : state.locationOwners;
  return locationState(state.enabled, owners, state.locationResidents, chat, cells.profiles);
}

export function setLoreCategory(cells: LoreCells, entryId: string, category: LoreCategory): void {
  const entry = cells.lorebook.value.find((candidate) => candidate.id === entryId);
  if (!entry) return;
  const updated: LoreEntry = { ...entry, category };
  if (category === "location" && updated.locationOwners.length === 0) {
    updated.locationOwners = guessLocationOwners(updated, cells.profiles, cells.language);
  }
  cells.lorebook.value = cells.lorebook.value.map((candidate) => {
    if (candidate.id === entryId) return updated;
    const losesParent = category === "general" && candidate.parentLocationId === entryId;
    return losesParent ? { ...candidate, parentLocationId: null } : candidate;
  });
  cells.chats.value = cells.chats.value.map((chat) => ({
    ...chat,
    loreEntryStates: { ...chat.loreEntryStates, [entryId]: rebuiltState(chat, updated, cells) },
    activeLocationLoreId:
      category === "general" && chat.activeLocationLoreId === entryId
        ? null
        : chat.activeLocationLoreId,
  }));
}

export function setLoreEntryLanguage(cells: LoreCells, entryId: string, code: string): void {
  replaceEntry(cells, entryId, (entry) => ({
    ...entry,
    language: loreLanguageCode(code) || "und",
  }));
}

function parentLeadsTo(entryId: string, start: LoreEntry, lorebook: readonly LoreEntry[]): boolean {
  const byId = new Map(lorebook.map((entry) => [entry.id, entry]));
  const visited = new Set<string>();
  let current: LoreEntry | undefined = start;
  while (current && !visited.has(current.id)) {
    if (current.parentLocationId === entryId) return true;
    visited.add(current.id);
    current = current.parentLocationId === null ? undefined : byId.get(current.parentLocationId);
  }
  return false;
}

/** The places that may contain the entry: no place inside it, and not itself. */
export function parentLocationCandidates(
  entryId: string,
  lorebook: readonly LoreEntry[],
): LoreEntry[] {
  return lorebook.filter(
    (entry) =>
      entry.category === "location" &&
      entry.id !== entryId &&
      !parentLeadsTo(entryId, entry, lorebook),
  );
}

export function setParentLocation(
  cells: LoreCells,
  entryId: string,
  parentId: string | null,
): void {
  const allowed = parentLocationCandidates(entryId, cells.lorebook.value).some(
    (entry) => entry.id === parentId,
  );
  replaceEntry(cells, entryId, (entry) => ({
    ...entry,
    parentLocationId: allowed ? parentId : null,
  }));
}

/** Changes one chat's state of one entry; false when the chat or the entry does not exist. */
export function updateChatLoreState(
  cells: LoreCells,
  chatId: string,
  entryId: string,
  change: (state: LoreEntryState, chat: ChatRecord) => LoreEntryState,
): boolean {
  const entry = cells.lorebook.value.find((candidate) => candidate.id === entryId);
  if (!entry) return false;
  return updateChat(
    cells.chats,
    chatId,
    (chat) => {
      chat.loreEntryStates[entryId] = change(chatLoreState(chat, entry, cells.profiles), chat);
    },
    { story: storyHooks(cells.language) },
  );
}

export function setLoreEnabledForChat(
  cells: LoreCells,
  chatId: string,
  entryId: string,
  enabled: boolean,
): void {
  updateChatLoreState(cells, chatId, entryId, (state, chat) => {
    if (!enabled) {
      const entries = applyChatLoreStates(chat, cells.lorebook.value, cells.profiles);
      const chain = locationChain(chat.activeLocationLoreId, entries);
      if (chain.some((place) => place.id === entryId)) chat.activeLocationLoreId = null;
    }
    return { ...state, enabled };
  });
}

export function setLocationMembership(
  cells: LoreCells,
  chatId: string,
  entryId: string,
  list: "locationOwners" | "locationResidents",
  ref: ProfileRef,
  member: boolean,
): void {
  const other = list === "locationOwners" ? "locationResidents" : "locationOwners";
  updateChatLoreState(cells, chatId, entryId, (state, chat) => {
    const lists = {
      locationOwners: state.locationOwners,
      locationResidents: state.locationResidents,
    };
    lists[list] = withoutRefs(lists[list], [ref]);
    if (member) {
      lists[list] = [...lists[list], { ...ref }];
      lists[other] = withoutRefs(lists[other], [ref]);
    }
    return locationState(
      state.enabled,
      lists.locationOwners,
      lists.locationResidents,
      chat,
      cells.profiles,
    );
  });
}

/** Makes the entry the chat's current place (only a usable place), or clears it with null. */
export function setActiveLocation(cells: LoreCells, chatId: string, entryId: string | null): void {
  const chat = cells.chats.value.find((candidate) => candidate.id === chatId);
  if (!chat) return;
  if (entryId !== null) {
    const entries = applyChatLoreStates(chat, cells.lorebook.value, cells.profiles);
    if (!isUsablePlace(entries.find((entry) => entry.id === entryId))) return;
  }
  updateChat(
    cells.chats,
    chatId,
    (copy) => {
      copy.activeLocationLoreId = entryId;
    },
    { story: storyHooks(cells.language) },
  );
}

/**
 * Moves the chat (a working copy inside `updateChat`) to the place its newest player message
 * names last; `text` is that message's public view. A message naming no place changes nothing.
 */
export function detectLocationFromText(
  chat: ChatRecord,
  text: string,
  lorebook: readonly LoreEntry[],
  profiles: LoreProfiles,
  language: string,
): LoreMatch | null {
  const entries = applyChatLoreStates(chat, lorebook, profiles);
  const mention = findLocationMention(text, entries, language);
  if (mention) chat.activeLocationLoreId = mention.entryId;
  return mention;
}
