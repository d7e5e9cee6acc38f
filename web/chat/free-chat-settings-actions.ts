import { openChatOf } from "./chat-action-deps";
import type { ChatListDeps } from "./chat-list-deps";
import { updateChat, normalizeFreeChatSettings } from "../records";

// The settings dialog of the open free chat. It edits a draft; only saving writes the chat.

export interface FreeChatSettingsActions {
  openFreeChatSettings: () => void;
  closeFreeChatSettings: () => void;
  saveFreeChatSettings: () => Promise<void>;
}

export function createFreeChatSettingsActions(deps: ChatListDeps): FreeChatSettingsActions {
  const { cells } = deps;
  const close = () => {
    cells.freeChatSettingsOpen.value = false;
  };

  return {
    openFreeChatSettings() {
      const chat = openChatOf(deps);
      if (chat?.mode !== "free") return;
      deps.closeSelectionMenu();
      cells.freeChatSettingsDraft.value = normalizeFreeChatSettings(chat.freeChatSettings);
      cells.freeChatSettingsOpen.value = true;
    },

    closeFreeChatSettings: close,

    async saveFreeChatSettings() {
      const chat = openChatOf(deps);
      if (chat?.mode !== "free") {
        close();
        return;
      }
      const settings = normalizeFreeChatSettings(cells.freeChatSettingsDraft.value);
      await deps.commitAndSave(() => {
        updateChat(
          deps.chats,
          chat.id,
          (current) => {
            current.freeChatSettings = settings;
            if (!settings.useLorebook) current.activeLocationLoreId = null;
          },
          deps,
        );
        close();
      });
    },
  };
}
