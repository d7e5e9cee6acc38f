import {
  codePointLength,
  codePointPrefix,
  portableFileNamePart,
  type CharacterProfile,
  type PlayerProfile,
} from "../../records";
import { isObject, type JsonObject } from "../../shell/record-helpers";
import type { ProfileFileTextKey } from "./profile-file-text-keys";

// The profile file's plaintext: its fields, their limits, the same checks on save and on load,
// and the file's name. Pure: every failure throws a `ProfileFileError` naming its text.

export type ProfileFileKind = "character" | "player";

export const PROFILE_FILE_FORMAT = "zanto-profile";
export const PROFILE_FILE_VERSION = 1;
export const PROFILE_EXPORT_MAX_BYTES = 8 * 1024 * 1024;
export const PROFILE_IMPORT_MAX_BYTES = 12 * 1024 * 1024;
export const PROFILE_FILE_ACCEPT = "application/json,.json,.zanto-profile";

const NAME_MAX = 160;
const PROMPT_MAX = 200_000;
const FIRST_MESSAGE_MAX = 100_000;
const AUTHORS_NOTE_MAX = 50_000;
const AVATAR_MAX = 6_000_000;
const VOICE_MAX = 255;
const APP_VERSION_MAX = 40;
const EXPORTED_AT_MAX = 80;
const DEFAULT_VOICE = "female_01.wav";
const DEFAULT_NARRATOR_VOICE = "male_01.wav";

const AVATAR_PATTERN = /^data:image\/(?:png|jpeg|webp);base64,[a-z0-9+/]+={0,2}$/i;
// eslint-disable-next-line no-control-regex -- control characters are what the name may not hold
const VOICE_PATTERN = /^[^<>:"/\\|?*\u0000-\u001f]+\.wav$/i;

export class ProfileFileError extends Error {
  constructor(
    readonly textKey: ProfileFileTextKey,
    /** The kind words of a wrong-type failure. */
    readonly kinds?: { actual: ProfileFileKind; expected: ProfileFileKind },
  ) {
    super(textKey);
  }
}

export interface PortablePlayerProfile {
  name: string;
  prompt: string;
  avatar: string;
}

export interface PortableCharacterProfile extends PortablePlayerProfile {
  voice: string;
  useNarrator: boolean;
  narratorVoice: string;
  firstMessage: string;
  authorsNote: string;
}

export interface ProfileFile {
  format: string;
  formatVersion: number;
  profileType: ProfileFileKind;
  appVersion: string;
  exportedAt: string;
  profile: PortableCharacterProfile | PortablePlayerProfile;
}

function checkedName(value: unknown): string {
  const name = typeof value === "string" ? value.trim() : "";
  if (name === "" || codePointLength(name) > NAME_MAX) throw new ProfileFileError("invalidName");
  return name;
}

function checkedText(value: unknown, max: number): string {
  if (typeof value !== "string" || codePointLength(value) > max) {
    throw new ProfileFileError("invalidData");
  }
  return value;
}

function checkedAvatar(value: unknown): string {
  if (value === undefined || value === null || value === "") return "";
  if (typeof value !== "string" || value.length > AVATAR_MAX || !AVATAR_PATTERN.test(value)) {
    throw new ProfileFileError("invalidAvatar");
  }
  return value;
}

function checkedVoice(value: unknown, fallback: string): string {
  if (value !== undefined && typeof value !== "string") throw new ProfileFileError("invalidVoice");
  const voice = value === undefined || value.trim() === "" ? fallback : value.trim();
  if (codePointLength(voice) > VOICE_MAX || !VOICE_PATTERN.test(voice)) {
    throw new ProfileFileError("invalidVoice");
  }
  return voice;
}

function portablePlayer(profile: PlayerProfile): PortablePlayerProfile {
  return {
    name: checkedName(profile.name),
    prompt: checkedText(profile.prompt, PROMPT_MAX),
    avatar: checkedAvatar(profile.avatar),
  };
}

function portableCharacter(profile: CharacterProfile): PortableCharacterProfile {
  const base = portablePlayer(profile);
  const voice = checkedVoice(profile.voice, DEFAULT_VOICE);
  const narratorVoice = checkedVoice(profile.narrator_voice, DEFAULT_NARRATOR_VOICE);
  return {
    ...base,
    voice,
    useNarrator: profile.use_narrator,
    narratorVoice,
    firstMessage: checkedText(profile.first_message, FIRST_MESSAGE_MAX),
    authorsNote: checkedText(profile.authors_note, AUTHORS_NOTE_MAX),
  };
}

/** The file of one stored profile; `profile` undefined gives the missing-profile failure. */
export function buildProfileFile(
  kind: ProfileFileKind,
  profile: CharacterProfile | PlayerProfile | undefined,
  appVersion: string,
  exportedAt: string,
): ProfileFile {
  if (!profile) throw new ProfileFileError("missingProfile");
  return {
    format: PROFILE_FILE_FORMAT,
    formatVersion: PROFILE_FILE_VERSION,
    profileType: kind,
    appVersion,
    exportedAt,
    profile:
      kind === "character"
        ? portableCharacter(profile as CharacterProfile)
        : portablePlayer(profile),
  };
}

export function profileFileName(kind: ProfileFileKind, name: string): string {
  const word = kind === "character" ? "Charakter" : "Spieler";
  return `ZANTO_${word}_${portableFileNamePart(name, word)}.zanto-profile`;
}

/** The file's profile, checked in the order the format asks; the name is not yet unique. */
export interface ReadProfile {
  kind: ProfileFileKind;
  name: string;
  profile: JsonObject;
}

function isKind(value: unknown): value is ProfileFileKind {
  return value === "character" || value === "player";
}

/** Checks the envelope fields of a decoded file; the profile's own fields are checked later. */
export function readProfileFile(value: unknown, expected: ProfileFileKind): ReadProfile {
  if (
    !isObject(value) ||
    value.format !== PROFILE_FILE_FORMAT ||
    !Number.isInteger(value.formatVersion) ||
    !isObject(value.profile) ||
    Array.isArray(value.profile)
  ) {
    throw new ProfileFileError("invalidFile");
  }
  const version = value.formatVersion as number;
  if (version > PROFILE_FILE_VERSION) throw new ProfileFileError("newerFile");
  if (version !== PROFILE_FILE_VERSION || !isKind(value.profileType)) {
    throw new ProfileFileError("invalidFile");
  }
  if (value.profileType !== expected) {
    throw new ProfileFileError("wrongType", { actual: value.profileType, expected });
  }
  const { appVersion, exportedAt } = value;
  if (
    typeof appVersion !== "string" ||
    codePointLength(appVersion) > APP_VERSION_MAX ||
    typeof exportedAt !== "string" ||
    codePointLength(exportedAt) > EXPORTED_AT_MAX ||
    Number.isNaN(Date.parse(exportedAt))
  ) {
    throw new ProfileFileError("invalidFile");
  }
  return { kind: expected, name: checkedName(value.profile.name), profile: value.profile };
}

/** The new player's fields from a read file, under the name it will carry. */
export function playerFromFile(read: ReadProfile, id: string, name: string): PlayerProfile {
  return {
    id,
    name,
    prompt: checkedText(read.profile.prompt, PROMPT_MAX),
    avatar: checkedAvatar(read.profile.avatar),
  };
}

export function characterFromFile(read: ReadProfile, id: string, name: string): CharacterProfile {
  const { profile } = read;
  const player = playerFromFile(read, id, name);
  if (profile.useNarrator !== undefined && typeof profile.useNarrator !== "boolean") {
    throw new ProfileFileError("invalidData");
  }
  return {
    ...player,
    voice: checkedVoice(profile.voice, DEFAULT_VOICE),
    use_narrator: profile.useNarrator === true,
    narrator_voice: checkedVoice(profile.narratorVoice, DEFAULT_NARRATOR_VOICE),
    first_message: checkedText(absentAsEmpty(profile.firstMessage), FIRST_MESSAGE_MAX),
    authors_note: checkedText(absentAsEmpty(profile.authorsNote), AUTHORS_NOTE_MAX),
  };
}

function absentAsEmpty(value: unknown): unknown {
  return value === undefined ? "" : value;
}

function nameKey(name: string, lang: string): string {
  return name.normalize("NFKC").trim().toLocaleLowerCase(lang);
}

/** The name, or the first free "name (n)" among the existing names, within 160 characters. */
export function uniqueProfileName(name: string, existing: readonly string[], lang: string): string {
  const taken = new Set(existing.map((other) => nameKey(other, lang)));
  if (!taken.has(nameKey(name, lang))) return name;
  for (let n = 2; ; n++) {
    const suffix = ` (${n})`;
    const candidate = codePointPrefix(name, Math.max(1, NAME_MAX - suffix.length)) + suffix;
    if (!taken.has(nameKey(candidate, lang))) return candidate;
  }
}
