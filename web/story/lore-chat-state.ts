import { ownEntry } from "../shell/record-helpers";
import type {
  CharacterGroup,
  CharacterProfile,
  ChatRecord,
  PlayerProfile,
  EffectiveLoreEntry,
  LoreEntry,
  LoreEntryState,
  LocationList,
  ProfileRef,
} from "../records";
import { copyLoreEntryState, profileRefKey } from "./lore-records";

// Whether a lore entry takes part in a chat, and who owns, lives in or visits a place, is the
// chat's own; the lorebook only holds the defaults for chats without a state of their own.

export interface LoreProfiles {
  characters: readonly CharacterProfile[];
  players: readonly PlayerProfile[];
  groups: readonly CharacterGroup[];
}

type ChatParticipation = Pick<ChatRecord, "isGroup" | "groupId" | "charId" | "playerId">;

export function chatParticipantRefs(
  chat: ChatParticipation | null | undefined,
  profiles: LoreProfiles,
): ProfileRef[] {
  if (!chat) return [];
  const refs: ProfileRef[] = [];
  if (chat.isGroup) {
    const group = profiles.groups.find((candidate) => candidate.id === chat.groupId);
    for (const id of group?.charIds ?? []) refs.push({ kind: "character", id });
  } else if (chat.charId) refs.push({ kind: "character", id: chat.charId });
  if (chat.playerId) refs.push({ kind: "player", id: chat.playerId });
  return refs;
}

export function withoutRefs(
  refs: readonly ProfileRef[],
  removed: readonly ProfileRef[],
): ProfileRef[] {
  const keys = new Set(removed.map(profileRefKey));
  return refs.filter((ref) => !keys.has(profileRefKey(ref)));
}

/** The chat's participants that neither own nor live in the place. */
export function locationGuestsOf(
  owners: readonly ProfileRef[],
  residents: readonly ProfileRef[],
  chat: ChatParticipation | null | undefined,
  profiles: LoreProfiles,
): ProfileRef[] {
  return withoutRefs(chatParticipantRefs(chat, profiles), [...owners, ...residents]);
}

/** A state with the given owners and residents (never both) and the chat's other participants as guests. */
export function locationState(
  enabled: boolean,
  owners: readonly ProfileRef[],
  residents: readonly ProfileRef[],
  chat: ChatParticipation | null | undefined,
  profiles: LoreProfiles,
): LoreEntryState {
  const locationOwners = owners.map((ref) => ({ ...ref }));
  const locationResidents = withoutRefs(residents, owners).map((ref) => ({ ...ref }));
  return {
    enabled,
    locationOwners,
    locationResidents,
    locationGuests: locationGuestsOf(locationOwners, locationResidents, chat, profiles),
  };
}

export function defaultLoreState(
  entry: LoreEntry,
  chat: ChatParticipation | null | undefined,
  profiles: LoreProfiles,
): LoreEntryState {
  if (entry.category !== "location") {
    return {
      enabled: entry.enabled,
      locationOwners: [],
      locationResidents: [],
      locationGuests: [],
    };
  }
  return locationState(
    entry.enabled,
    entry.locationOwners,
    entry.locationResidents,
    chat,
    profiles,
  );
}

/** A new chat starts with every place switched off, so it does not start somewhere by surprise. */
export function newChatLoreState(
  entry: LoreEntry,
  chat: ChatParticipation | null | undefined,
  profiles: LoreProfiles,
): LoreEntryState {
  const state = defaultLoreState(entry, chat, profiles);
  return entry.category === "location" ? { ...state, enabled: false } : state;
}

export function chatLoreState(
  chat: ChatParticipation & Pick<ChatRecord, "loreEntryStates">,
  entry: LoreEntry,
  profiles: LoreProfiles,
): LoreEntryState {
  const own = ownEntry(chat.loreEntryStates, entry.id);
  return own ? copyLoreEntryState(own) : defaultLoreState(entry, chat, profiles);
}

/** The lorebook as one chat sees it, in the lorebook's order. */
export function applyChatLoreStates(
  chat: ChatParticipation & Pick<ChatRecord, "loreEntryStates">,
  entries: readonly LoreEntry[],
  profiles: LoreProfiles,
): EffectiveLoreEntry[] {
  return entries.map((entry) => ({ ...entry, ...chatLoreState(chat, entry, profiles) }));
}

export function chatLoreStateHas(
  chat: ChatParticipation & Pick<ChatRecord, "loreEntryStates">,
  entry: LoreEntry,
  list: LocationList,
  ref: ProfileRef,
  profiles: LoreProfiles,
): boolean {
  const key = profileRefKey(ref);
  return chatLoreState(chat, entry, profiles)[list].some((member) => profileRefKey(member) === key);
}

/** The current name of the profile a ref names, "" when it is gone. */
export function refName(ref: ProfileRef, profiles: LoreProfiles): string {
  const list = ref.kind === "character" ? profiles.characters : profiles.players;
  return list.find((profile) => profile.id === ref.id)?.name ?? "";
}

export function uniqueRefNames(refs: readonly ProfileRef[], profiles: LoreProfiles): string[] {
  return [...new Set(refs.map((ref) => refName(ref, profiles)).filter((name) => name !== ""))];
}

export function refExists(ref: ProfileRef, profiles: LoreProfiles): boolean {
  const list = ref.kind === "character" ? profiles.characters : profiles.players;
  return list.some((profile) => profile.id === ref.id);
}
