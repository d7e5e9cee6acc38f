import type { LeftPanelTab } from "./chat-cells";
import { fillPlaceholders, localeTag } from "../shell/i18n";
import { chatOverviewHeadings } from "./chat-overview-headings";
import {
  chatModelName,
  type ChatMessage,
  type ChatMode,
  type ChatRecord,
  type CharacterGroup,
  type CharacterProfile,
  type PlayerProfile,
} from "../records";
import { chatParticipants } from "./chat-senders";
import { cutText } from "../shell/record-helpers";

// The chat overview's cards: one entry per chat that the player has taken part in, and the
// search, filter and order the overview applies to them.

export interface ChatOverviewEntry {
  chatId: string;
  title: string;
  playerId: string;
  characterId: string | null;
  groupId: string | null;
  isGroup: boolean;
  mode: ChatMode;
  playerName: string;
  partnerName: string;
  messageCount: number;
  createdAt: string;
  updatedAt: string;
  /** The stamp of the newest message with content, or "". */
  lastTimestamp: string;
  /** That message's text on one line, at most 180 characters; "" when there is none. */
  preview: string;
  modelName: string;
}

export type OverviewScope = "all" | "profile";
export type OverviewTypeFilter = "all" | "single" | "group" | "free";
export type OverviewSort = "recent" | "oldest" | "title" | "messages";

export const OVERVIEW_TYPE_FILTERS: readonly OverviewTypeFilter[] = [
  "all",
  "single",
  "group",
  "free",
];
export const OVERVIEW_SORTS: readonly OverviewSort[] = ["recent", "oldest", "title", "messages"];
export const PREVIEW_MAX_CHARS = 180;
/** The search field takes at most this many characters. */
export const OVERVIEW_SEARCH_MAX_CHARS = 500;

export interface OverviewProfiles {
  players: readonly PlayerProfile[];
  characters: readonly CharacterProfile[];
  groups: readonly CharacterGroup[];
}

function isBlank(text: string): boolean {
  return text.trim() === "";
}

/** The time of an ISO text in milliseconds; 0 for one that does not parse. */
function timeOf(iso: string): number {
  const time = Date.parse(iso);
  return Number.isFinite(time) ? time : 0;
}

function newestWithContent(messages: readonly ChatMessage[]): ChatMessage | undefined {
  for (let index = messages.length - 1; index >= 0; index--) {
    const message = messages[index];
    if (message && !isBlank(message.content)) return message;
  }
  return undefined;
}

function entryOf(
  chat: ChatRecord,
  profiles: OverviewProfiles,
  language: string,
): ChatOverviewEntry {
  const newest = newestWithContent(chat.messages);
  const { playerName, partnerName } = chatParticipants(chat, profiles, language);
  return {
    chatId: chat.id,
    title: chat.title,
    playerId: chat.playerId,
    characterId: chat.charId,
    groupId: chat.groupId,
    isGroup: chat.isGroup,
    mode: chat.mode,
    playerName,
    partnerName,
    messageCount: chat.messages.length,
    createdAt: chat.createdAt,
    updatedAt: chat.updatedAt,
    lastTimestamp: newest?.timestamp ?? "",
    preview: newest ? cutText(newest.content.replace(/\s+/g, " ").trim(), PREVIEW_MAX_CHARS) : "",
    modelName: chatModelName(chat),
  };
}

/** Every chat with at least one player message, last changed first. */
export function overviewEntries(
  chats: readonly ChatRecord[],
  profiles: OverviewProfiles,
  language: string,
): ChatOverviewEntry[] {
  return chats
    .filter((chat) =>
      chat.messages.some((message) => message.role === "user" && !isBlank(message.content)),
    )
    .map((chat) => entryOf(chat, profiles, language))
    .sort((a, b) => timeOf(b.updatedAt) - timeOf(a.updatedAt));
}

export interface ProfileSelection {
  tab: LeftPanelTab;
  characterId: string;
  playerId: string;
  groupId: string;
}

/** The entries of the profile selected on the left panel's tab. */
export function profileScopedEntries(
  entries: readonly ChatOverviewEntry[],
  selection: ProfileSelection,
): ChatOverviewEntry[] {
  switch (selection.tab) {
    case "char":
      return entries.filter(
        (entry) =>
          entry.mode !== "free" && !entry.isGroup && entry.characterId === selection.characterId,
      );
    case "player":
      return entries.filter((entry) => entry.playerId === selection.playerId);
    case "group":
      return entries.filter(
        (entry) => entry.mode !== "free" && entry.isGroup && entry.groupId === selection.groupId,
      );
    default:
      return [];
  }
}

export interface ProfileNames {
  character: string;
  player: string;
  group: string;
}

/** The overview's title for the chats of the selected profile. */
export function overviewScopeTitle(tab: LeftPanelTab, names: ProfileNames, language: string) {
  const texts = chatOverviewHeadings(language);
  if (tab === "char") return fillPlaceholders(texts.chatsWith, { name: names.character });
  if (tab === "player") return fillPlaceholders(texts.chatsBy, { name: names.player });
  return fillPlaceholders(texts.chatsForGroup, { name: names.group });
}

function matchesType(entry: ChatOverviewEntry, filter: OverviewTypeFilter): boolean {
  const free = entry.mode === "free";
  if (filter === "single") return !free && !entry.isGroup;
  if (filter === "group") return !free && entry.isGroup;
  if (filter === "free") return free;
  return true;
}

function comparator(sort: OverviewSort, language: string) {
  const newestFirst = (a: ChatOverviewEntry, b: ChatOverviewEntry) =>
    timeOf(b.updatedAt) - timeOf(a.updatedAt);
  if (sort === "oldest") return (a: ChatOverviewEntry, b: ChatOverviewEntry) => -newestFirst(a, b);
  if (sort === "title") {
    const collator = new Intl.Collator(language);
    return (a: ChatOverviewEntry, b: ChatOverviewEntry) => collator.compare(a.title, b.title);
  }
  if (sort === "messages") {
    return (a: ChatOverviewEntry, b: ChatOverviewEntry) =>
      b.messageCount - a.messageCount || newestFirst(a, b);
  }
  return newestFirst;
}

/** The entries the overview shows for the search text, chat type and order. */
export function filterAndSortEntries(
  entries: readonly ChatOverviewEntry[],
  search: string,
  typeFilter: OverviewTypeFilter,
  sort: OverviewSort,
  language: string,
): ChatOverviewEntry[] {
  const locale = localeTag(language);
  const needle = search.trim().toLocaleLowerCase(locale);
  const haystack = (entry: ChatOverviewEntry) =>
    [entry.title, entry.playerName, entry.partnerName, entry.modelName, entry.preview]
      .join(" ")
      .toLocaleLowerCase(locale);
  return entries
    .filter((entry) => matchesType(entry, typeFilter))
    .filter((entry) => needle === "" || haystack(entry).includes(needle))
    .sort(comparator(sort, language));
}

/** When the chat was last active, in the language's date and time form. */
export function lastActivityText(
  entry: Pick<ChatOverviewEntry, "updatedAt" | "lastTimestamp">,
  language: string,
  emptyText: string,
): string {
  const time = timeOf(entry.updatedAt);
  if (time > 0) {
    return new Date(time).toLocaleString(localeTag(language), {
      dateStyle: "medium",
      timeStyle: "short",
    });
  }
  return entry.lastTimestamp || emptyText;
}
