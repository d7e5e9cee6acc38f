import { pick, type LanguageTable } from "../shell/languages";
import {
  type ChatMessage,
  type ChatRecord,
  DEFAULT_PROFILE_NAMES,
  type CharacterGroup,
  type CharacterProfile,
  type PlayerProfile,
} from "../records";
import { cutText } from "../shell/record-helpers";
import { GUEST_BADGE, NARRATOR_NAME } from "./sender-texts";

// Who wrote a human turn: the chat's player, the narrator, or another player profile acting as
// a guest. The choice for the next turn is held as the text "player", "narrator" or
// "guest:<profile id>".

export interface SenderInfo {
  kind: "player" | "guest" | "narrator";
  name: string;
  avatar: string;
  profileId: string | null;
  profilePrompt: string;
}

export interface PlayerDirectory {
  players: readonly PlayerProfile[];
  activePlayerId: string;
}

const GUEST_PREFIX = "guest:";
const SENDER_NAME_MAX_CHARS = 200;
const BASE_NAMES = DEFAULT_PROFILE_NAMES.de;

/** The free chat's partner, named for the user. */
export const FREE_CHAT_PARTNER: LanguageTable<string> = { de: "KI-Assistent", en: "AI assistant" };

type SenderFields = Pick<ChatMessage, "senderKind" | "senderProfileId" | "senderName">;
type ChatPlayer = Pick<ChatRecord, "playerId">;

function findPlayer(directory: PlayerDirectory, id: string | null | undefined) {
  return id == null ? undefined : directory.players.find((player) => player.id === id);
}

/** The sender fields a new user message gets for the chosen sender; none means the player. */
export function senderFieldsForSelection(
  chat: ChatPlayer,
  selection: string,
  directory: PlayerDirectory,
): SenderFields {
  if (selection === "narrator") return { senderKind: "narrator" };
  if (!selection.startsWith(GUEST_PREFIX)) return {};
  const guest = findPlayer(directory, selection.slice(GUEST_PREFIX.length).trim());
  if (!guest || guest.id === chat.playerId) return {};
  return {
    senderKind: "guest",
    senderProfileId: guest.id,
    senderName: cutText(guest.name, SENDER_NAME_MAX_CHARS),
  };
}

export function messageSender(
  chat: ChatPlayer,
  message: Pick<ChatMessage, "role"> & SenderFields,
  directory: PlayerDirectory,
  language: string,
): SenderInfo {
  const isUser = message.role === "user";
  if (isUser && message.senderKind === "narrator") {
    const name = pick(NARRATOR_NAME, language);
    return { kind: "narrator", name, avatar: "", profileId: null, profilePrompt: "" };
  }
  if (isUser && message.senderKind === "guest") {
    const profile = findPlayer(directory, message.senderProfileId);
    return {
      kind: "guest",
      name: message.senderName ?? profile?.name ?? pick(GUEST_BADGE, language),
      avatar: profile?.avatar ?? "",
      profileId: profile?.id ?? message.senderProfileId ?? null,
      profilePrompt: profile?.prompt ?? "",
    };
  }
  const player = findPlayer(directory, chat.playerId);
  return {
    kind: "player",
    name: player?.name ?? findPlayer(directory, directory.activePlayerId)?.name ?? "",
    avatar: player?.avatar ?? "",
    profileId: player?.id ?? chat.playerId,
    profilePrompt: player?.prompt ?? "",
  };
}

export function senderForSelection(
  chat: ChatPlayer,
  selection: string,
  directory: PlayerDirectory,
  language: string,
): SenderInfo {
  const fields = senderFieldsForSelection(chat, selection, directory);
  return messageSender(chat, { role: "user", ...fields }, directory, language);
}

export interface ChatParticipants {
  chatId: string;
  playerName: string;
  partnerName: string;
}

export function chatParticipants(
  chat: ChatRecord | null | undefined,
  profiles: {
    players: readonly PlayerProfile[];
    characters: readonly CharacterProfile[];
    groups: readonly CharacterGroup[];
  },
  language: string,
): ChatParticipants {
  if (!chat) return { chatId: "", playerName: "", partnerName: "" };
  const player = profiles.players.find((profile) => profile.id === chat.playerId);
  let partnerName: string;
  if (chat.mode === "free") partnerName = pick(FREE_CHAT_PARTNER, language);
  else if (chat.isGroup) {
    partnerName =
      profiles.groups.find((group) => group.id === chat.groupId)?.name ?? BASE_NAMES.group;
  } else {
    partnerName =
      profiles.characters.find((character) => character.id === chat.charId)?.name ??
      BASE_NAMES.char;
  }
  return { chatId: chat.id, playerName: player?.name ?? BASE_NAMES.player, partnerName };
}
