import { batch } from "@preact/signals";
import type { AppState } from "./app-state";
import { type CompactMenu, parseChatControlLayout, parseToolbarLayout } from "../../chat";

// The small setters of the shell's layout settings. They change cells only; the debounced save
// writes the change.

export function createInterfaceSetters({ layout, chats }: AppState) {
  function setToolbarLayout(value: unknown): void {
    batch(() => {
      layout.toolbarLayout.value = parseToolbarLayout(value);
      layout.toolbarCategory.value = "story";
      layout.toolbarMoreOpen.value = false;
    });
  }

  function setChatControlLayout(value: unknown): void {
    batch(() => {
      layout.chatControlLayout.value = parseChatControlLayout(value);
      layout.openCompactMenu.value = null;
      layout.openSelectionMenu.value = null;
    });
  }

  function toggleCompactMenu(name: CompactMenu): void {
    batch(() => {
      layout.openCompactMenu.value = layout.openCompactMenu.peek() === name ? null : name;
      chats.senderMenuOpen.value = false;
    });
  }

  function setMessageSenderBarVisible(visible: boolean): void {
    batch(() => {
      layout.isMessageSenderBarVisible.value = visible;
      if (!visible) chats.senderMenuOpen.value = false;
    });
  }

  function toggleLeftPanel(): void {
    batch(() => {
      layout.openSelectionMenu.value = null;
      layout.isLeftPanelVisible.value = !layout.isLeftPanelVisible.peek();
    });
  }

  function toggleRightPanel(): void {
    batch(() => {
      layout.openSelectionMenu.value = null;
      layout.isRightPanelVisible.value = !layout.isRightPanelVisible.peek();
    });
  }

  return {
    setToolbarLayout,
    setChatControlLayout,
    toggleCompactMenu,
    setMessageSenderBarVisible,
    toggleLeftPanel,
    toggleRightPanel,
  };
}
