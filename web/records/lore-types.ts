// Lore entries (background knowledge and places) and what each chat keeps of them.

export type LoreCategory = "location" | "general";
export type ProfileRefKind = "character" | "player";
export type LocationList = "locationOwners" | "locationResidents" | "locationGuests";

export interface ProfileRef {
  kind: ProfileRefKind;
  id: string;
}

export interface LoreTranslation {
  sourceLanguage: string;
  sourceEntryId: string;
  sourceVersion: number | null;
  method: "human" | "machine";
}

export interface LoreEntry {
  id: string;
  name: string;
  keywords: string;
  content: string;
  language: string;
  translation: LoreTranslation | null;
  enabled: boolean;
  category: LoreCategory;
  parentLocationId: string | null;
  locationOwners: ProfileRef[];
  locationResidents: ProfileRef[];
  locationGuests: ProfileRef[];
}

/** A chat's own switch and location roles for one lore entry. */
export interface LoreEntryState {
  enabled: boolean;
  locationOwners: ProfileRef[];
  locationResidents: ProfileRef[];
  locationGuests: ProfileRef[];
}

/** A lore entry as one chat sees it: its switch and roles replaced by the chat's own. */
export type EffectiveLoreEntry = LoreEntry;

export interface LoreMatch {
  entryId: string;
  entryName: string;
  keyword: string;
  content: string;
  category: LoreCategory;
}
