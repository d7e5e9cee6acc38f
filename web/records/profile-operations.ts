import { makeId } from "../shell/ids";
import type { ChatRecord } from "./chat-types";
import { dedupeById } from "../shell/record-helpers";
import {
  DEFAULT_CHARACTER_ID,
  DEFAULT_GROUP_ID,
  DEFAULT_PLAYER_ID,
  newCharacter,
  newGroup,
  newPlayer,
  type CharacterGroup,
  type CharacterProfile,
  type PlayerProfile,
  type ProfileKind,
} from "./profiles";

// The profile lists and the selection as one value. Every operation returns a new value; the
// caller stores it and opens the chat of the new selection.

export interface ProfileState {
  characters: CharacterProfile[];
  players: PlayerProfile[];
  groups: CharacterGroup[];
  activeCharacterId: string;
  activePlayerId: string;
  activeGroupId: string;
}

export const COPY_SUFFIX = " (Kopie)";

export function defaultProfileState(): ProfileState {
  return {
    characters: [newCharacter(DEFAULT_CHARACTER_ID)],
    players: [newPlayer(DEFAULT_PLAYER_ID)],
    groups: [newGroup(DEFAULT_GROUP_ID)],
    activeCharacterId: DEFAULT_CHARACTER_ID,
    activePlayerId: DEFAULT_PLAYER_ID,
    activeGroupId: DEFAULT_GROUP_ID,
  };
}

function firstId(list: readonly { id: string }[]): string {
  return list[0]?.id ?? "";
}

function validSelection(list: readonly { id: string }[], id: string): string {
  return list.some((profile) => profile.id === id) ? id : firstId(list);
}

/**
 * Restores what every other part relies on: each list holds at least its built-in record and
 * no id twice, groups name existing characters once each, and the selection names records.
 */
export function enforceProfileInvariants(state: ProfileState): ProfileState {
  const characters = dedupeById(state.characters);
  const players = dedupeById(state.players);
  const groups = dedupeById(state.groups);
  if (characters.length === 0) characters.push(newCharacter(DEFAULT_CHARACTER_ID));
  if (players.length === 0) players.push(newPlayer(DEFAULT_PLAYER_ID));
  if (groups.length === 0) groups.push(newGroup(DEFAULT_GROUP_ID));
  const characterIds = new Set(characters.map((character) => character.id));
  return {
    characters,
    players,
    groups: groups.map((group) => ({
      ...group,
      charIds: [...new Set(group.charIds)].filter((id) => characterIds.has(id)),
    })),
    activeCharacterId: validSelection(characters, state.activeCharacterId),
    activePlayerId: validSelection(players, state.activePlayerId),
    activeGroupId: validSelection(groups, state.activeGroupId),
  };
}

/** Chats whose player, or whose roleplay partner, no longer exists are dropped. */
export function dropOrphanChats(chats: readonly ChatRecord[], state: ProfileState): ChatRecord[] {
  const players = new Set(state.players.map((player) => player.id));
  const characters = new Set(state.characters.map((character) => character.id));
  const groups = new Set(state.groups.map((group) => group.id));
  return chats.filter((chat) => {
    if (!players.has(chat.playerId)) return false;
    if (chat.mode === "free") return true;
    return chat.isGroup
      ? chat.groupId !== null && groups.has(chat.groupId)
      : chat.charId !== null && characters.has(chat.charId);
  });
}

const ID_PREFIXES: Record<ProfileKind, string> = { char: "char", player: "player", group: "group" };

/** The id of the selected profile of `kind`. */
export function selectedProfileId(state: ProfileState, kind: ProfileKind): string {
  switch (kind) {
    case "char":
      return state.activeCharacterId;
    case "player":
      return state.activePlayerId;
    case "group":
      return state.activeGroupId;
  }
}

/** Adds a profile named `name` (trimmed) and selects it; a blank name adds nothing. */
export function addProfile(state: ProfileState, kind: ProfileKind, name: string): ProfileState {
  const trimmed = name.trim();
  if (trimmed === "") return state;
  const id = makeId(ID_PREFIXES[kind]);
  switch (kind) {
    case "char":
      return {
        ...state,
        characters: [...state.characters, newCharacter(id, trimmed)],
        activeCharacterId: id,
      };
    case "player":
      return { ...state, players: [...state.players, newPlayer(id, trimmed)], activePlayerId: id };
    case "group":
      return { ...state, groups: [...state.groups, newGroup(id, trimmed)], activeGroupId: id };
  }
}

/**
 * Gives the profile `id` of `kind` (the selected one unless named) a new name (trimmed); a
 * blank name changes nothing.
 */
export function renameProfile(
  state: ProfileState,
  kind: ProfileKind,
  name: string,
  id: string = selectedProfileId(state, kind),
): ProfileState {
  const trimmed = name.trim();
  if (trimmed === "") return state;
  const rename = <T extends { id: string; name: string }>(list: T[]) =>
    list.map((profile) => (profile.id === id ? { ...profile, name: trimmed } : profile));
  switch (kind) {
    case "char":
      return { ...state, characters: rename(state.characters) };
    case "player":
      return { ...state, players: rename(state.players) };
    case "group":
      return { ...state, groups: rename(state.groups) };
  }
}

/** Appends a copy of the selected profile, named with " (Kopie)", and selects it. */
export function copyProfile(state: ProfileState, kind: ProfileKind): ProfileState {
  const id = makeId(ID_PREFIXES[kind]);
  const copyName = (name: string) => name + COPY_SUFFIX;
  switch (kind) {
    case "char": {
      const source = state.characters.find((profile) => profile.id === state.activeCharacterId);
      if (!source) return state;
      const copy = { ...source, id, name: copyName(source.name) };
      return { ...state, characters: [...state.characters, copy], activeCharacterId: id };
    }
    case "player": {
      const source = state.players.find((profile) => profile.id === state.activePlayerId);
      if (!source) return state;
      const copy = { ...source, id, name: copyName(source.name) };
      return { ...state, players: [...state.players, copy], activePlayerId: id };
    }
    case "group": {
      const source = state.groups.find((profile) => profile.id === state.activeGroupId);
      if (!source) return state;
      const copy = { id, name: copyName(source.name), charIds: [...source.charIds] };
      return { ...state, groups: [...state.groups, copy], activeGroupId: id };
    }
  }
}

export interface ProfileDeletion {
  profiles: ProfileState;
  chats: ChatRecord[];
}

/**
 * Deletes the profile `id` of `kind` (the selected one unless named) with the chats that depend
 * on it and selects the first remaining profile. The last profile of a kind is never deleted,
 * and an id that names no profile deletes nothing (null).
 */
export function deleteProfile(
  state: ProfileState,
  chats: readonly ChatRecord[],
  kind: ProfileKind,
  id: string = selectedProfileId(state, kind),
): ProfileDeletion | null {
  const remaining = <T extends { id: string }>(list: T[]) =>
    list.length > 1 && list.some((profile) => profile.id === id)
      ? list.filter((profile) => profile.id !== id)
      : null;
  switch (kind) {
    case "char": {
      const characters = remaining(state.characters);
      if (!characters) return null;
      return {
        profiles: {
          ...state,
          characters,
          groups: state.groups.map((group) => ({
            ...group,
            charIds: group.charIds.filter((member) => member !== id),
          })),
          activeCharacterId: firstId(characters),
        },
        chats: chats.filter((chat) => chat.mode === "free" || chat.isGroup || chat.charId !== id),
      };
    }
    case "group": {
      const groups = remaining(state.groups);
      if (!groups) return null;
      return {
        profiles: { ...state, groups, activeGroupId: firstId(groups) },
        chats: chats.filter((chat) => chat.mode === "free" || !chat.isGroup || chat.groupId !== id),
      };
    }
    case "player": {
      const players = remaining(state.players);
      if (!players) return null;
      return {
        profiles: { ...state, players, activePlayerId: firstId(players) },
        chats: chats.filter((chat) => chat.playerId !== id),
      };
    }
  }
}

/** Adds the character to the end of the selected group's members, or removes it. */
export function setGroupMember(
  state: ProfileState,
  characterId: string,
  member: boolean,
): ProfileState {
  return {
    ...state,
    groups: state.groups.map((group) => {
      if (group.id !== state.activeGroupId) return group;
      const others = group.charIds.filter((id) => id !== characterId);
      if (!member) return { ...group, charIds: others };
      return group.charIds.includes(characterId)
        ? group
        : { ...group, charIds: [...group.charIds, characterId] };
    }),
  };
}
