import { batch } from "@preact/signals";
import type { LeftPanelTab } from "../chat-cells";
import type { ProfileKind } from "../../records";
import type { ProfilePanelDeps } from "./profile-panel-deps";

// Which profiles are selected, which tab is open and which selection menu is showing. Every
// selection change opens the chat of the new selection.

export type SelectionMenu = ProfileKind | "chat" | "sender";

type SelectionDeps = Pick<
  ProfilePanelDeps,
  "profiles" | "chats" | "layout" | "openContextChat" | "openLoreBook"
>;

export function createProfileSelection(deps: SelectionDeps, closeProfilePreview: () => void) {
  const { profiles, chats, layout } = deps;

  function closeSelectionMenu(): void {
    batch(() => {
      layout.openSelectionMenu.value = null;
      chats.senderMenuOpen.value = false;
    });
  }

  function leaveMenus(): void {
    closeProfilePreview();
    closeSelectionMenu();
  }

  function selectTab(tab: LeftPanelTab): void {
    leaveMenus();
    if (tab === "lore") {
      deps.openLoreBook(null);
      return;
    }
    batch(() => {
      profiles.activeTab.value = tab;
      if (tab !== "player") profiles.activeChatContext.value = tab;
    });
    deps.openContextChat();
  }

  /** Selecting a profile that no longer exists does nothing. */
  function selectIn(list: readonly { id: string }[], id: string, select: () => void): void {
    if (!list.some((profile) => profile.id === id)) return;
    leaveMenus();
    batch(select);
    deps.openContextChat();
  }

  function selectCharacter(id: string): void {
    selectIn(profiles.characters.peek(), id, () => {
      profiles.activeCharacterId.value = id;
      profiles.activeTab.value = "char";
      profiles.activeChatContext.value = "char";
    });
  }

  function selectGroup(id: string): void {
    selectIn(profiles.groups.peek(), id, () => {
      profiles.activeGroupId.value = id;
      profiles.activeTab.value = "group";
      profiles.activeChatContext.value = "group";
    });
  }

  /** The player plays every kind of chat, so the chat context stays as it is. */
  function selectPlayer(id: string): void {
    selectIn(profiles.players.peek(), id, () => {
      profiles.activePlayerId.value = id;
      profiles.activeTab.value = "player";
    });
  }

  function openFreeContext(): void {
    closeSelectionMenu();
    batch(() => {
      profiles.activeTab.value = "player";
      profiles.activeChatContext.value = "free";
    });
    deps.openContextChat();
  }

  function openRoleplayContext(): void {
    closeSelectionMenu();
    batch(() => {
      profiles.activeTab.value = "char";
      profiles.activeChatContext.value = "char";
    });
    deps.openContextChat();
  }

  /** Only one menu is open at a time; the sender menu also closes the compact tool menus. */
  function toggleSelectionMenu(menu: SelectionMenu): void {
    closeProfilePreview();
    batch(() => {
      if (menu === "sender") {
        const open = !chats.senderMenuOpen.peek();
        layout.openCompactMenu.value = null;
        layout.openSelectionMenu.value = null;
        chats.senderMenuOpen.value = open;
        return;
      }
      chats.senderMenuOpen.value = false;
      layout.openSelectionMenu.value = layout.openSelectionMenu.peek() === menu ? null : menu;
    });
  }

  return {
    selectTab,
    selectCharacter,
    selectPlayer,
    selectGroup,
    openFreeContext,
    openRoleplayContext,
    toggleSelectionMenu,
    closeSelectionMenu,
  };
}

export type ProfileSelection = ReturnType<typeof createProfileSelection>;
