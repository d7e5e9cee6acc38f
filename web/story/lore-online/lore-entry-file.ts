import {
  codePointLength,
  portableFileNamePart,
  type ChatRecord,
  type LoreEntry,
  type ProfileRef,
} from "../../records";
import { isObject } from "../../shell/record-helpers";
import { chatLoreState, type LoreProfiles } from "../lore-chat-state";
import { loreLanguageCode } from "../lore-records";
import { LORE_ENTRY_FORMAT, LORE_ENTRY_FORMAT_VERSION } from "./lore-online-constants";

// The portable form of one lore entry: the plaintext of a lore file and the payload of an
// upload. People and the parent place travel as id and name, so another installation can
// find its own.

const NAME_MAX = 160;
const KEYWORDS_MAX = 1_000;
const CONTENT_MAX = 500_000;

export interface PortableProfileRef {
  kind: ProfileRef["kind"];
  id: string;
  name: string;
}

export interface PortableLoreEntry {
  name: string;
  keywords: string;
  content: string;
  enabled: boolean;
  category: LoreEntry["category"];
  parentLocation: { id: string; name: string } | null;
  locationOwners: PortableProfileRef[];
  locationResidents: PortableProfileRef[];
}

export interface LoreEntryFile {
  format: string;
  formatVersion: number;
  appVersion: string;
  exportedAt: string;
  clientEntryId: string;
  language: string;
  translation: LoreEntry["translation"];
  entry: PortableLoreEntry;
}

export interface ValidLoreFields {
  name: string;
  keywords: string;
  content: string;
}

/** The name, keywords and content within their limits; throws the first failure's text. */
export function validateLoreFields(entry: unknown): ValidLoreFields {
  const value = isObject(entry) ? entry : {};
  const name = typeof value.name === "string" ? value.name.trim() : "";
  if (name === "") throw new Error("Der Lore-Eintrag benötigt einen Namen.");
  if (codePointLength(name) > NAME_MAX) {
    throw new Error(`Der Lore-Name darf höchstens ${NAME_MAX} Zeichen enthalten.`);
  }
  let keywords = "";
  if (value.keywords !== undefined && value.keywords !== null) {
    if (typeof value.keywords !== "string") {
      throw new Error("Die Lore-Schlüsselwörter müssen Text sein.");
    }
    keywords = value.keywords.trim();
    if (codePointLength(keywords) > KEYWORDS_MAX) {
      throw new Error("Die Lore-Schlüsselwörter dürfen höchstens 1.000 Zeichen enthalten.");
    }
  }
  if (typeof value.content !== "string")
    throw new Error("Der Lore-Inhalt fehlt oder ist kein Text.");
  if (codePointLength(value.content) > CONTENT_MAX) {
    throw new Error("Der Lore-Inhalt darf höchstens 500.000 Zeichen enthalten.");
  }
  return { name, keywords, content: value.content };
}

function portableRefs(refs: readonly ProfileRef[], profiles: LoreProfiles): PortableProfileRef[] {
  const portable: PortableProfileRef[] = [];
  for (const ref of refs) {
    const list = ref.kind === "character" ? profiles.characters : profiles.players;
    const profile = list.find((candidate) => candidate.id === ref.id);
    // References to deleted profiles are left out.
    if (profile) portable.push({ kind: ref.kind, id: ref.id, name: profile.name.trim() });
  }
  return portable;
}

export interface LoreFileSources {
  readonly lorebook: readonly LoreEntry[];
  /** The open chat, whose switch and people the file carries; null takes the global ones. */
  readonly openChat: ChatRecord | null;
  readonly profiles: LoreProfiles;
  readonly appVersion: string;
  readonly exportedAt: string;
}

export function buildLoreEntryFile(entry: LoreEntry, sources: LoreFileSources): LoreEntryFile {
  const fields = validateLoreFields(entry);
  const state = sources.openChat ? chatLoreState(sources.openChat, entry, sources.profiles) : entry;
  const parent = entry.parentLocationId
    ? sources.lorebook.find((candidate) => candidate.id === entry.parentLocationId)
    : undefined;
  return {
    format: LORE_ENTRY_FORMAT,
    formatVersion: LORE_ENTRY_FORMAT_VERSION,
    appVersion: sources.appVersion,
    exportedAt: sources.exportedAt,
    clientEntryId: entry.id,
    language: loreLanguageCode(entry.language) || "und",
    translation: entry.translation,
    entry: {
      ...fields,
      enabled: state.enabled,
      category: entry.category,
      parentLocation: parent ? { id: parent.id, name: parent.name } : null,
      locationOwners: portableRefs(state.locationOwners, sources.profiles),
      locationResidents: portableRefs(state.locationResidents, sources.profiles),
    },
  };
}

export function loreFileName(entry: Pick<LoreEntry, "name">): string {
  return `ZANTO_Lore_${portableFileNamePart(entry.name, "Lore-Eintrag")}.zanto-lore`;
}
