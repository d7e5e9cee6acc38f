import { isObject, isSafeKey, trimmedId } from "../shell/record-helpers";
import { repairMojibake } from "../shell/text-repair";
import type {
  LoreCategory,
  LoreEntry,
  LoreEntryState,
  LoreTranslation,
  ProfileRef,
} from "../records";

// Lore records as stored, and their lenient normalisers.

export const LORE_NAME_MAX_CHARS = 160;
export const LORE_KEYWORDS_MAX_CHARS = 1_000;
export const LORE_CONTENT_MAX_CHARS = 500_000;
export const NEW_LORE_ENTRY_NAME = "Neuer Eintrag";
const LANGUAGE_TAG_MAX_CHARS = 35;
const LANGUAGE_TAG = /^[a-z]{2,3}(?:-[a-z0-9]{2,8})*$/;
const SOURCE_ENTRY_ID = /^[A-Za-z0-9_-]{8,80}$/;
// A pin written as UTF-8 and read back as Windows-1252; its last byte has no character there.
const BROKEN_PIN = "ðŸ“\uFFFD";
const NAME_BADGE = new RegExp(`^(?:📍|📖|${BROKEN_PIN})\\s*`, "u");

export const LORE_LANGUAGES: readonly { code: string; label: string }[] = [
  { code: "de", label: "Deutsch" },
  { code: "en", label: "English" },
  { code: "fr", label: "Français" },
  { code: "es", label: "Español" },
  { code: "it", label: "Italiano" },
  { code: "pl", label: "Polski" },
  { code: "nl", label: "Nederlands" },
  { code: "mul", label: "Mehrsprachig" },
  { code: "und", label: "Unbekannt" },
];

/** A language tag in its stored form, or "" when it is not one. */
export function loreLanguageCode(value: unknown): string {
  if (typeof value !== "string") return "";
  const code = value.trim().replace(/_/g, "-").toLowerCase();
  return code.length <= LANGUAGE_TAG_MAX_CHARS && LANGUAGE_TAG.test(code) ? code : "";
}

export function loreLanguageLabel(code: string): string {
  return LORE_LANGUAGES.find((language) => language.code === code)?.label ?? code;
}

/** The shown name: repaired, trimmed and without the badge older versions put in front. */
export function loreEntryName(value: unknown): string {
  if (typeof value !== "string") return NEW_LORE_ENTRY_NAME;
  const name = repairMojibake(value).trim().replace(NAME_BADGE, "");
  return name === "" ? NEW_LORE_ENTRY_NAME : name;
}

export function normalizeTranslation(value: unknown): LoreTranslation | null {
  if (!isObject(value)) return null;
  const sourceLanguage = loreLanguageCode(value.sourceLanguage);
  const sourceEntryId = typeof value.sourceEntryId === "string" ? value.sourceEntryId.trim() : "";
  const version = value.sourceVersion ?? null;
  const method = value.method;
  const validVersion =
    version === null || (typeof version === "number" && Number.isInteger(version) && version >= 1);
  if (sourceLanguage === "" || !SOURCE_ENTRY_ID.test(sourceEntryId) || !validVersion) return null;
  if (method !== "human" && method !== "machine") return null;
  return { sourceLanguage, sourceEntryId, sourceVersion: version, method };
}

export function profileRefKey(ref: ProfileRef): string {
  return `${ref.kind}:${ref.id}`;
}

export function normalizeProfileRefs(value: unknown): ProfileRef[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<string>();
  const refs: ProfileRef[] = [];
  for (const stored of value) {
    if (!isObject(stored) || typeof stored.id !== "string") continue;
    if (stored.kind !== "character" && stored.kind !== "player") continue;
    const ref: ProfileRef = { kind: stored.kind, id: stored.id };
    if (seen.has(profileRefKey(ref))) continue;
    seen.add(profileRefKey(ref));
    refs.push(ref);
  }
  return refs;
}

/** A lore id from stored data; one naming a member of every object could not key a map. */
export function loreId(value: unknown): string | undefined {
  const id = trimmedId(value);
  return id !== undefined && isSafeKey(id) ? id : undefined;
}

export function normalizeLoreEntry(value: unknown): LoreEntry | null {
  if (!isObject(value)) return null;
  const id = loreId(value.id);
  if (id === undefined) return null;
  const category: LoreCategory = value.category === "location" ? "location" : "general";
  const parent = trimmedId(value.parentLocationId);
  return {
    id,
    name: loreEntryName(value.name),
    keywords: typeof value.keywords === "string" ? value.keywords : "",
    content: typeof value.content === "string" ? value.content : "",
    language: loreLanguageCode(value.language) || "und",
    translation: normalizeTranslation(value.translation),
    enabled: typeof value.enabled === "boolean" ? value.enabled : true,
    category,
    parentLocationId: parent ?? null,
    locationOwners: normalizeProfileRefs(value.locationOwners),
    locationResidents: normalizeProfileRefs(value.locationResidents),
    locationGuests: [],
  };
}

export function normalizeLoreEntryState(value: unknown): LoreEntryState | null {
  if (!isObject(value)) return null;
  return {
    enabled: typeof value.enabled === "boolean" ? value.enabled : true,
    locationOwners: normalizeProfileRefs(value.locationOwners),
    locationResidents: normalizeProfileRefs(value.locationResidents),
    locationGuests: normalizeProfileRefs(value.locationGuests),
  };
}

/** A chat's lore states keyed by lore id; blank or unsafe keys and non-objects are dropped. */
export function normalizeLoreEntryStates(value: unknown): Record<string, LoreEntryState> {
  const states: Record<string, LoreEntryState> = {};
  if (!isObject(value) || Array.isArray(value)) return states;
  for (const [key, stored] of Object.entries(value)) {
    if (key.trim() === "" || !isSafeKey(key)) continue;
    const state = normalizeLoreEntryState(stored);
    if (state) states[key] = state;
  }
  return states;
}

export function copyLoreEntryState(state: LoreEntryState): LoreEntryState {
  return {
    enabled: state.enabled,
    locationOwners: state.locationOwners.map((ref) => ({ ...ref })),
    locationResidents: state.locationResidents.map((ref) => ({ ...ref })),
    locationGuests: state.locationGuests.map((ref) => ({ ...ref })),
  };
}
