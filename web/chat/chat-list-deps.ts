import type { AiParams } from "../ai";
import type { ChatContext, LeftPanelTab } from "./chat-cells";
import type {
  LoreEntry,
  Cell,
  FreeChatSettings,
  CharacterGroup,
  CharacterProfile,
  PlayerProfile,
} from "../records";
import type { ChatActionDeps } from "./chat-action-deps";
import type { ChatSelection } from "./chat-context";
import type { Readable } from "./reply-generation-deps";
import type { OverviewScope, OverviewSort, OverviewTypeFilter } from "./chat-overview";

// What creating, choosing and managing chats reaches outside itself, besides what every chat
// action does. The page passes its cells; tests pass plain holders.

export interface ProfileSelectionCells {
  activeTab: Cell<LeftPanelTab>;
  activeChatContext: Cell<ChatContext>;
  activeCharacterId: Cell<string>;
  activePlayerId: Cell<string>;
  activeGroupId: Cell<string>;
}

export interface ProfileLists {
  characters: Readable<readonly CharacterProfile[]>;
  players: Readable<readonly PlayerProfile[]>;
  groups: Readable<readonly CharacterGroup[]>;
}

/** The chat views' own state; the open flags are the shell's, kept with the saved view state. */
export interface ChatListCells {
  newChatDialogOpen: Cell<boolean>;
  newChatTitle: Cell<string>;
  freeChatSettingsOpen: Cell<boolean>;
  freeChatSettingsDraft: Cell<FreeChatSettings>;
  overviewOpen: Cell<boolean>;
  overviewScope: Cell<OverviewScope>;
  overviewSearch: Cell<string>;
  overviewTypeFilter: Cell<OverviewTypeFilter>;
  overviewSort: Cell<OverviewSort>;
}

export interface ChatListDeps extends Omit<ChatActionDeps, "openContextChat"> {
  stateLoaded: Readable<boolean>;
  selection: ProfileSelectionCells;
  profiles: ProfileLists;
  aiParams: Readable<AiParams>;
  lorebook: Readable<readonly LoreEntry[]>;
  cells: ChatListCells;
  /** Speaks a text when speech output is on, as an arriving reply would be spoken. */
  speakAutomatically(text: string): void;
  /** Applies a change and saves all state at once. */
  commitAndSave(change: () => void): Promise<void>;
}

/** The selection the left panel shows now. */
export function currentSelection(selection: ProfileSelectionCells): ChatSelection {
  return {
    context: selection.activeChatContext.value,
    playerId: selection.activePlayerId.value,
    characterId: selection.activeCharacterId.value,
    groupId: selection.activeGroupId.value,
  };
}
