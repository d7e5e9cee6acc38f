import { dedupeById, storedUnlessChanged } from "../../shell/record-helpers";
import {
  dropOrphanChats,
  enforceProfileInvariants,
  normalizeChatMemory,
  normalizeFreeChatSettings,
  type CharacterGroup,
  type CharacterProfile,
  type ChatMemory,
  type ChatRecord,
  type PlayerProfile,
  type LoreEntry,
} from "../../records";
import { enforceLoreInvariants, loreEntryName, storyHooks, type SceneBookEntry } from "../../story";
import { normalizeTheaterSession, type TheaterSession } from "../../tools";
import type { Language } from "../../shell/languages";

// The rules that hold across records, enforced after every load, backup import and profile
// change. Each step builds new lists and records where something changes (a record that holds
// already keeps its object); nothing is changed in place.

export interface RecordState {
  lang: Language;
  characters: CharacterProfile[];
  players: PlayerProfile[];
  groups: CharacterGroup[];
  activeCharacterId: string;
  activePlayerId: string;
  activeGroupId: string;
  chats: readonly ChatRecord[];
  chatMemory: ChatMemory;
  activeChatId: string;
  sceneBook: readonly SceneBookEntry[];
  activeSceneId: string;
  lorebook: readonly LoreEntry[];
  activeLoreId: string;
  theaterSessions: readonly TheaterSession[];
  activeTheaterSessionId: string;
}

/**
 * Chats the chat normaliser built in `language` earlier in the same load. Their mode, free-chat
 * settings and story so far were checked against their own messages as they were built, and
 * the load hands them to its rules right after. The set lives only as long as that one load: a
 * chat replaced since is not in it, and no later change meets a chat taken as checked.
 */
export interface NormalizedChats {
  language: Language;
  chats: ReadonlySet<ChatRecord>;
}

/** A chat's mode, free-chat settings and story so far, checked against its own messages. */
function withValidChatParts(
  chat: ChatRecord,
  lang: Language,
  normalized: NormalizedChats | undefined,
): ChatRecord {
  if (normalized?.language === lang && normalized.chats.has(chat)) return chat;
  return storedUnlessChanged(chat, {
    ...chat,
    mode: chat.mode === "free" ? "free" : "roleplay",
    freeChatSettings: normalizeFreeChatSettings(chat.freeChatSettings),
    storyline: storyHooks(lang).fitStoryline(chat.storyline, chat.messages),
  });
}

function normalizedSessions(sessions: readonly TheaterSession[], lang: Language): TheaterSession[] {
  return dedupeById(sessions)
    .map((session) => normalizeTheaterSession(session, lang))
    .filter((session): session is TheaterSession => session !== null);
}

/** The id when it names a record of the list, else the first record's id, else "". */
function selectedOrFirst(list: readonly { id: string }[], id: string): string {
  return list.some((record) => record.id === id) ? id : (list[0]?.id ?? "");
}

/** The rules across records; `normalized`: chats the chat normaliser has just built. */
export function normalizeRecordState(
  state: RecordState,
  normalized?: NormalizedChats,
): RecordState {
  const { lang } = state;
  const profiles = enforceProfileInvariants(state);
  const chats = dropOrphanChats(
    dedupeById(state.chats).map((chat) => withValidChatParts(chat, lang, normalized)),
    profiles,
  );
  const named = state.lorebook.map((entry) => ({ ...entry, name: loreEntryName(entry.name) }));
  const lore = enforceLoreInvariants(named, chats, profiles, lang);
  const { lorebook } = lore;
  const chatIds = new Set(lore.chats.map((chat) => chat.id));
  const sceneBook = dedupeById(state.sceneBook);
  const theaterSessions = normalizedSessions(state.theaterSessions, lang);
  return {
    lang,
    ...profiles,
    chats: lore.chats,
    chatMemory: normalizeChatMemory(state.chatMemory, chatIds),
    activeChatId: chatIds.has(state.activeChatId) ? state.activeChatId : "",
    sceneBook,
    activeSceneId: selectedOrFirst(sceneBook, state.activeSceneId),
    lorebook,
    activeLoreId: selectedOrFirst(lorebook, state.activeLoreId),
    theaterSessions,
    activeTheaterSessionId: selectedOrFirst(theaterSessions, state.activeTheaterSessionId),
  };
}
