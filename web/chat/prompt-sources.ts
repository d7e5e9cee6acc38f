import type { ContextLimits } from "../story";
import type {
  LoreEntry,
  StorylineSettings,
  ChatRecord,
  CharacterGroup,
  CharacterProfile,
  PlayerProfile,
} from "../records";
import type { Language } from "../shell/languages";
import type { InputMode } from "./input-mode";

// Everything one request's prompt is built from, read once when the request starts.

export interface PromptProfiles {
  characters: readonly CharacterProfile[];
  players: readonly PlayerProfile[];
  groups: readonly CharacterGroup[];
  /** The selected character, standing in for a one-to-one chat's missing one. */
  activeCharacterId: string;
  /** The selected player, standing in for a chat's missing player profile. */
  activePlayerId: string;
}

export interface PromptSettings {
  language: Language;
  inputMode: InputMode;
  storyline: StorylineSettings;
  limits: ContextLimits;
}

/** What is asked for: a new reply (optionally by a chosen character), a continuation or a new variant. */
export interface ReplyRequest {
  characterId?: string | null;
  continueIndex?: number;
  regenerateIndex?: number;
}

export interface PromptSources {
  chat: ChatRecord;
  profiles: PromptProfiles;
  lorebook: readonly LoreEntry[];
  settings: PromptSettings;
}

/** The messages a request's prompt is built from: all of them, or those before a regenerated reply. */
export function requestHistory(chat: ChatRecord, request: ReplyRequest) {
  return request.regenerateIndex === undefined
    ? chat.messages
    : chat.messages.slice(0, request.regenerateIndex);
}

/** The chat's player profile, else the selected one. */
export function promptPlayer(chat: ChatRecord, profiles: PromptProfiles): PlayerProfile | null {
  const byId = (id: string) => profiles.players.find((player) => player.id === id);
  return byId(chat.playerId) ?? byId(profiles.activePlayerId) ?? null;
}
