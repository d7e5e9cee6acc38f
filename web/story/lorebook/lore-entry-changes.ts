import type { ChatRecord, LoreEntry } from "../../records";
import { defaultLoreState, type LoreProfiles } from "../lore-chat-state";
import { guessLocationOwners } from "../location-owners";
import { LORE_NAME_MAX_CHARS, loreEntryName } from "../lore-records";

// The lorebook's whole-entry changes as values: a name typed by the user checked, a new entry
// made and given to every chat, an entry renamed, and an entry removed with everything that
// pointed at it.

export interface LoreWorldLists {
  readonly lorebook: readonly LoreEntry[];
  readonly chats: readonly ChatRecord[];
}

export type NameCheck =
  | { readonly kind: "blank" }
  | { readonly kind: "tooLong" }
  | { readonly kind: "ok"; readonly name: string };

/** A name as typed: blank, too long once cleaned (counted in code points), or the cleaned name. */
export function checkLoreName(answer: string): NameCheck {
  if (answer.trim() === "") return { kind: "blank" };
  const name = loreEntryName(answer);
  if (Array.from(name).length > LORE_NAME_MAX_CHARS) return { kind: "tooLong" };
  return { kind: "ok", name };
}

export function newLoreEntry(id: string, name: string, language: string): LoreEntry {
  return {
    id,
    name,
    keywords: "",
    content: "",
    language,
    translation: null,
    enabled: true,
    category: "general",
    parentLocationId: null,
    locationOwners: [],
    locationResidents: [],
    locationGuests: [],
  };
}

/** The entry appended, and every chat given the entry's default state. */
export function withEntryAdded(
  world: LoreWorldLists,
  entry: LoreEntry,
  profiles: LoreProfiles,
): LoreWorldLists {
  return {
    lorebook: [...world.lorebook, entry],
    chats: world.chats.map((chat) => ({
      ...chat,
      loreEntryStates: {
        ...chat.loreEntryStates,
        [entry.id]: defaultLoreState(entry, chat, profiles),
      },
    })),
  };
}

/** A renamed place that has no owners yet takes those its new name suggests. */
export function renamedEntry(
  entry: LoreEntry,
  name: string,
  profiles: LoreProfiles,
  language: string,
): LoreEntry {
  const renamed = { ...entry, name };
  if (renamed.category === "location" && renamed.locationOwners.length === 0) {
    renamed.locationOwners = guessLocationOwners(renamed, profiles, language);
  }
  return renamed;
}

/**
 * The entry gone: chats standing there lose their current location and their state of it,
 * places inside it lose their parent.
 */
export function withEntryRemoved(world: LoreWorldLists, entryId: string): LoreWorldLists {
  return {
    lorebook: world.lorebook
      .filter((entry) => entry.id !== entryId)
      .map((entry) =>
        entry.parentLocationId === entryId ? { ...entry, parentLocationId: null } : entry,
      ),
    chats: world.chats.map((chat) => {
      const touched =
        chat.activeLocationLoreId === entryId || Object.hasOwn(chat.loreEntryStates, entryId);
      if (!touched) return chat;
      return {
        ...chat,
        loreEntryStates: Object.fromEntries(
          Object.entries(chat.loreEntryStates).filter(([id]) => id !== entryId),
        ),
        activeLocationLoreId:
          chat.activeLocationLoreId === entryId ? null : chat.activeLocationLoreId,
      };
    }),
  };
}
