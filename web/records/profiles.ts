import type { Language } from "../shell/languages";
import { isObject, normalizeImageDataUrl, trimmedId } from "../shell/record-helpers";

// Character, player and group profiles. Names and texts have no length limit in storage; only
// profile files cut them.

export interface CharacterProfile {
  id: string;
  name: string;
  prompt: string;
  avatar: string;
  voice: string;
  use_narrator: boolean;
  narrator_voice: string;
  first_message: string;
  authors_note: string;
}

export interface PlayerProfile {
  id: string;
  name: string;
  prompt: string;
  avatar: string;
}

export interface CharacterGroup {
  id: string;
  name: string;
  charIds: string[];
}

export type ProfileKind = "char" | "player" | "group";

export const DEFAULT_CHARACTER_ID = "default_char";
export const DEFAULT_PLAYER_ID = "default_player";
export const DEFAULT_GROUP_ID = "default_group";

/** Default names by language; German is the base that normalisers fill in whatever the language. */
export const DEFAULT_PROFILE_NAMES: Record<Language, Record<ProfileKind, string>> = {
  de: { char: "KI-Charakter", player: "Spieler", group: "Neue Gruppe" },
  en: { char: "AI Character", player: "Player", group: "New Group" },
  fr: { char: "Personnage IA", player: "Joueur", group: "Nouveau Groupe" },
  es: { char: "Personaje IA", player: "Jugador", group: "Nuevo Grupo" },
  it: { char: "Personaggio IA", player: "Giocatore", group: "Nuovo Gruppo" },
  pl: { char: "Postać SI", player: "Gracz", group: "Nowa Grupa" },
  nl: { char: "AI-Karakter", player: "Speler", group: "Nieuwe Groep" },
};

const BASE_NAMES = DEFAULT_PROFILE_NAMES.de;
const DEFAULT_VOICE = "female_01.wav";
const DEFAULT_NARRATOR_VOICE = "male_01.wav";

function profileName(value: unknown, fallback: string): string {
  return typeof value === "string" && value.trim() !== "" ? value : fallback;
}

function text(value: unknown): string {
  return typeof value === "string" ? value : "";
}

export function newCharacter(id: string, name: string = BASE_NAMES.char): CharacterProfile {
  return {
    id,
    name,
    prompt: "",
    avatar: "",
    voice: DEFAULT_VOICE,
    use_narrator: false,
    narrator_voice: DEFAULT_NARRATOR_VOICE,
    first_message: "",
    authors_note: "",
  };
}

export function newPlayer(id: string, name: string = BASE_NAMES.player): PlayerProfile {
  return { id, name, prompt: "", avatar: "" };
}

export function newGroup(id: string, name: string = BASE_NAMES.group): CharacterGroup {
  return { id, name, charIds: [] };
}

export function normalizeCharacter(value: unknown): CharacterProfile | null {
  if (!isObject(value)) return null;
  const id = trimmedId(value.id);
  if (id === undefined) return null;
  return {
    id,
    name: profileName(value.name, BASE_NAMES.char),
    prompt: text(value.prompt),
    avatar: normalizeImageDataUrl(value.avatar),
    voice: typeof value.voice === "string" ? value.voice : DEFAULT_VOICE,
    use_narrator: Boolean(value.use_narrator),
    narrator_voice:
      typeof value.narrator_voice === "string" ? value.narrator_voice : DEFAULT_NARRATOR_VOICE,
    first_message: text(value.first_message),
    authors_note: text(value.authors_note),
  };
}

export function normalizePlayer(value: unknown): PlayerProfile | null {
  if (!isObject(value)) return null;
  const id = trimmedId(value.id);
  if (id === undefined) return null;
  return {
    id,
    name: profileName(value.name, BASE_NAMES.player),
    prompt: text(value.prompt),
    avatar: normalizeImageDataUrl(value.avatar),
  };
}

export function normalizeGroup(value: unknown): CharacterGroup | null {
  if (!isObject(value)) return null;
  const id = trimmedId(value.id);
  if (id === undefined) return null;
  const charIds = Array.isArray(value.charIds)
    ? value.charIds.filter((member): member is string => typeof member === "string")
    : [];
  return { id, name: profileName(value.name, BASE_NAMES.group), charIds };
}
