import type { ReadonlySignal } from "@preact/signals";
import type { ChatContext } from "./chat-cells";
import type { ChatActions } from "./chat-actions";
import type { ChatListViews, ChatViewCells } from "./chat-list-model";
import type { CharacterGroup, CharacterProfile, PlayerProfile } from "../records";

// What the chat header, its dialogs and the chat overview read and call.

export interface ChatScreensSources {
  language: ReadonlySignal<string>;
  cells: ChatViewCells;
  views: ChatListViews;
  actions: ChatActions;
  players: ReadonlySignal<readonly PlayerProfile[]>;
  characters: ReadonlySignal<readonly CharacterProfile[]>;
  groups: ReadonlySignal<readonly CharacterGroup[]>;
  activeChatContext: ReadonlySignal<ChatContext>;
  activePlayerId: ReadonlySignal<string>;
  activeCharacterId: ReadonlySignal<string>;
  activeGroupId: ReadonlySignal<string>;
  /** "chat" while the header's chat list is open; the left panel's menus use other values. */
  openSelectionMenu: ReadonlySignal<string | null>;
  /** Opens or closes the header's chat list, closing every other menu and the preview. */
  toggleChatMenu: () => void;
  openHelp(section: string): void;
}

/** The help section on variants, checkpoints and branches. */
export const BRANCH_HELP_SECTION = "section-13";
