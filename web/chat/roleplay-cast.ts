import type { ChatRecord, CharacterGroup, CharacterProfile } from "../records";

// Who answers in a roleplay chat, and who else is present.

export const NO_CHARACTER_SELECTED = "No character selected";
export const CHARACTER_NOT_FOUND = "Character not found";

export interface RoleplayCast {
  speaker: CharacterProfile;
  /** The group's other members; null in a one-to-one chat. */
  otherMembers: CharacterProfile[] | null;
}

type CastChat = Pick<ChatRecord, "isGroup" | "groupId" | "charId" | "messages">;

interface CastProfiles {
  characters: readonly CharacterProfile[];
  groups: readonly CharacterGroup[];
  activeCharacterId: string;
}

/** The group's members in the order of the character list; none without the group. */
export function groupMembers(
  chat: Pick<ChatRecord, "groupId">,
  profiles: Pick<CastProfiles, "characters" | "groups">,
): CharacterProfile[] {
  const group = profiles.groups.find((candidate) => candidate.id === chat.groupId);
  if (!group) return [];
  return profiles.characters.filter((character) => group.charIds.includes(character.id));
}

function findCharacter(profiles: Pick<CastProfiles, "characters">, id: string | null | undefined) {
  return id ? profiles.characters.find((character) => character.id === id) : undefined;
}

/**
 * A group chat is answered by the requested character, else its first member; a one-to-one
 * chat by its own character, else the selected one. The error names what is missing.
 */
export function resolveCast(
  chat: CastChat,
  profiles: CastProfiles,
  requestedId: string | null | undefined,
): RoleplayCast | { error: string } {
  if (chat.isGroup) {
    const members = groupMembers(chat, profiles);
    const speaker = findCharacter(profiles, requestedId) ?? members[0];
    if (!speaker) return { error: NO_CHARACTER_SELECTED };
    return { speaker, otherMembers: members.filter((member) => member.id !== speaker.id) };
  }
  const speaker =
    findCharacter(profiles, chat.charId) ?? findCharacter(profiles, profiles.activeCharacterId);
  return speaker ? { speaker, otherMembers: null } : { error: CHARACTER_NOT_FOUND };
}

/** Who answers a forced reply in a group chat: the member who spoke last, else the first. */
export function currentGroupSpeaker(
  chat: CastChat,
  profiles: Pick<CastProfiles, "characters" | "groups">,
): string | null {
  if (!chat.isGroup) return null;
  const members = groupMembers(chat, profiles);
  const memberIds = new Set(members.map((member) => member.id));
  for (let index = chat.messages.length - 1; index >= 0; index--) {
    const message = chat.messages[index];
    if (message?.role === "ai" && message.charId !== null && memberIds.has(message.charId)) {
      return message.charId;
    }
  }
  return members[0]?.id ?? null;
}
