import { computed, signal, type ReadonlySignal, type Signal } from "@preact/signals";
import type { ChatContext, LeftPanelTab } from "./chat-cells";
import type { BranchManagerCells } from "./branch-actions";
import { branchSiblings } from "./branching";
import { contextChats } from "./chat-context";
import type { ChatListCells } from "./chat-list-deps";
import { chatOverviewHeadings } from "./chat-overview-headings";
import {
  filterAndSortEntries,
  overviewEntries,
  overviewScopeTitle,
  profileScopedEntries,
  type OverviewScope,
  type OverviewSort,
  type OverviewTypeFilter,
} from "./chat-overview";
import {
  branchRootId,
  type ChatRecord,
  defaultFreeChatSettings,
  type CharacterGroup,
  type CharacterProfile,
  type PlayerProfile,
} from "../records";
import type { UndoRecord } from "./message-undo";

// The chat views' state and the lists derived from the records, recomputed when they change.

/** The dialogs' open flags belong to the shell: they are part of the saved view state. */
export interface ChatListFlags {
  newChatDialogOpen: Signal<boolean>;
  freeChatSettingsOpen: Signal<boolean>;
  chatOverviewOpen: Signal<boolean>;
}

export function createChatViewCells(flags: ChatListFlags) {
  const list = {
    newChatDialogOpen: flags.newChatDialogOpen,
    newChatTitle: signal(""),
    freeChatSettingsOpen: flags.freeChatSettingsOpen,
    freeChatSettingsDraft: signal(defaultFreeChatSettings()),
    overviewOpen: flags.chatOverviewOpen,
    overviewScope: signal<OverviewScope>("all"),
    overviewSearch: signal(""),
    overviewTypeFilter: signal<OverviewTypeFilter>("all"),
    overviewSort: signal<OverviewSort>("recent"),
  } satisfies ChatListCells;
  const branchManager: BranchManagerCells = {
    open: signal(false),
    checkpointDraft: signal(""),
    status: signal(""),
  };
  return { list, branchManager, undoRecord: signal<UndoRecord | null>(null) };
}

export type ChatViewCells = ReturnType<typeof createChatViewCells>;

export interface ChatListSources {
  chats: ReadonlySignal<readonly ChatRecord[]>;
  activeChatId: ReadonlySignal<string>;
  language: ReadonlySignal<string>;
  activeTab: ReadonlySignal<LeftPanelTab>;
  activeChatContext: ReadonlySignal<ChatContext>;
  activeCharacterId: ReadonlySignal<string>;
  activePlayerId: ReadonlySignal<string>;
  activeGroupId: ReadonlySignal<string>;
  characters: ReadonlySignal<readonly CharacterProfile[]>;
  players: ReadonlySignal<readonly PlayerProfile[]>;
  groups: ReadonlySignal<readonly CharacterGroup[]>;
}

/** The name of the profile with this id, or "" when there is none. */
export function profileNameOf(list: readonly { id: string; name: string }[], id: string): string {
  return list.find((profile) => profile.id === id)?.name ?? "";
}

export function createChatListViews(sources: ChatListSources, cells: ChatViewCells["list"]) {
  const openChat = computed(
    () => sources.chats.value.find((chat) => chat.id === sources.activeChatId.value) ?? null,
  );
  const selectionChats = computed(() =>
    contextChats(sources.chats.value, {
      context: sources.activeChatContext.value,
      playerId: sources.activePlayerId.value,
      characterId: sources.activeCharacterId.value,
      groupId: sources.activeGroupId.value,
    }),
  );
  const familyRoot = computed(() => {
    const chat = openChat.value;
    if (!chat) return null;
    const rootId = branchRootId(chat);
    return sources.chats.value.find((candidate) => candidate.id === rootId) ?? null;
  });
  const siblings = computed(() => {
    const chat = openChat.value;
    return chat ? branchSiblings(chat, sources.chats.value) : [];
  });

  const allEntries = computed(() =>
    overviewEntries(
      sources.chats.value,
      {
        players: sources.players.value,
        characters: sources.characters.value,
        groups: sources.groups.value,
      },
      sources.language.value,
    ),
  );
  const profileEntries = computed(() =>
    profileScopedEntries(allEntries.value, {
      tab: sources.activeTab.value,
      characterId: sources.activeCharacterId.value,
      playerId: sources.activePlayerId.value,
      groupId: sources.activeGroupId.value,
    }),
  );
  const scopeEntries = computed(() =>
    cells.overviewScope.value === "profile" ? profileEntries.value : allEntries.value,
  );
  const shownEntries = computed(() =>
    filterAndSortEntries(
      scopeEntries.value,
      cells.overviewSearch.value,
      cells.overviewTypeFilter.value,
      cells.overviewSort.value,
      sources.language.value,
    ),
  );
  const profileScopeTitle = computed(() => {
    const names = {
      character: profileNameOf(sources.characters.value, sources.activeCharacterId.value),
      player: profileNameOf(sources.players.value, sources.activePlayerId.value),
      group: profileNameOf(sources.groups.value, sources.activeGroupId.value),
    };
    return overviewScopeTitle(sources.activeTab.value, names, sources.language.value);
  });
  const overviewTitle = computed(() =>
    cells.overviewScope.value === "profile"
      ? profileScopeTitle.value
      : chatOverviewHeadings(sources.language.value).title,
  );

  return {
    openChat,
    /** The chats of the profile selection, in list order. */
    contextChats: selectionChats,
    /** The first chat of the open chat's branch family, when it still exists. */
    familyRoot,
    /** The open chat's family without the open chat and the root. */
    branchSiblings: siblings,
    scopeEntries,
    shownEntries,
    overviewTitle,
    /** The heading of the selected profile's chats, whichever scope the overview shows. */
    profileScopeTitle,
    /** How many chats the left panel's chats block counts for the selected profile. */
    profileChatCount: computed(() => profileEntries.value.length),
  };
}

export type ChatListViews = ReturnType<typeof createChatListViews>;
