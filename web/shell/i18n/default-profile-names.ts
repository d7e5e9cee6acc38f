import type { Language } from "../languages";
import { DEFAULT_PROFILE_NAMES } from "./base-strings/default-names";

export interface NamedRecord {
  readonly id: string;
  readonly name: string;
}

/** The three built-in profiles, by their fixed ids and the key of their name. */
const DEFAULT_PROFILES = [
  { list: "characters", id: "default_char", nameKey: "defChar" },
  { list: "players", id: "default_player", nameKey: "defPlayer" },
  { list: "groups", id: "default_group", nameKey: "defGroup" },
] as const;

export type ProfileListName = (typeof DEFAULT_PROFILES)[number]["list"];

export type ProfileLists<T extends NamedRecord = NamedRecord> = Readonly<
  Record<ProfileListName, readonly T[]>
>;

/**
 * Renames the built-in profiles that still carry a default name of any language into the
 * language `code`; a name the user chose, and every other profile, is kept. Lists that change
 * are new lists, so the change is saved like any other; unchanged lists are returned as they are.
 */
export function renameDefaultProfiles<T extends NamedRecord>(
  lists: ProfileLists<T>,
  code: Language,
): ProfileLists<T> {
  const renamed = { ...lists };
  for (const { list, id, nameKey } of DEFAULT_PROFILES) {
    const defaultNames = new Set<string>(
      Object.values(DEFAULT_PROFILE_NAMES).map((names) => names[nameKey]),
    );
    const newName = DEFAULT_PROFILE_NAMES[code][nameKey];
    const records = lists[list];
    const index = records.findIndex((record) => record.id === id);
    const record = records[index];
    if (!record || record.name === newName || !defaultNames.has(record.name)) continue;
    const copy = records.slice();
    copy[index] = { ...record, name: newName };
    renamed[list] = copy;
  }
  return renamed;
}
