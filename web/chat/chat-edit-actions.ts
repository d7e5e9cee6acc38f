import { formatTimestamp, BASE_STRINGS } from "../shell/i18n";
import { languageOrGerman, pick } from "../shell/languages";
import { emptyStoryline } from "../story";
import { openChatOf, type ChatActionDeps } from "./chat-action-deps";
import type { ChatListDeps } from "./chat-list-deps";
import { updateChat } from "../records";

// Renaming, clearing and deleting the open chat, and the one-click starts of an empty chat.
// Each asks first and then changes the chat as it is after the answer.

export interface ChatEditActions {
  renameChat: () => Promise<void>;
  clearChat: () => Promise<void>;
  deleteChat: () => Promise<void>;
  removeSceneImage: () => Promise<void>;
  insertFirstMessage: () => void;
}

type EditDeps = ChatListDeps & Pick<ChatActionDeps, "openContextChat">;

export function createChatEditActions(
  deps: EditDeps,
  deleteBranch: (chatId: string) => Promise<void>,
): ChatEditActions {
  const texts = () => pick(BASE_STRINGS, deps.language.value);

  return {
    async renameChat() {
      const chat = openChatOf(deps);
      if (!chat) return;
      const answer = await deps.dialogs.showPrompt(texts().renameChat, chat.title, {
        title: texts().renameChat,
      });
      const title = answer?.trim() ?? "";
      if (title === "") return;
      updateChat(deps.chats, chat.id, (current) => void (current.title = title), deps);
    },

    async clearChat() {
      const chat = openChatOf(deps);
      if (!chat || !(await deps.dialogs.showConfirm(texts().warnClearChat))) return;
      const language = languageOrGerman(deps.language.value);
      updateChat(
        deps.chats,
        chat.id,
        (current) => {
          current.messages = [];
          current.storyline = emptyStoryline(language);
        },
        deps,
      );
    },

    async deleteChat() {
      const chat = openChatOf(deps);
      if (!chat) return;
      if (chat.branch) {
        await deleteBranch(chat.id);
        return;
      }
      if (!(await deps.dialogs.showConfirm(texts().warnDelChat))) return;
      if (!deps.chats.value.some((current) => current.id === chat.id)) return;
      deps.chats.value = deps.chats.value.filter((current) => current.id !== chat.id);
      if (deps.activeChatId.value === chat.id) {
        deps.activeChatId.value = "";
        deps.openContextChat();
      }
    },

    async removeSceneImage() {
      const chat = openChatOf(deps);
      if (!chat || !(await deps.dialogs.showConfirm(texts().warnDelImg))) return;
      updateChat(deps.chats, chat.id, (current) => void (current.sceneImage = ""), deps);
    },

    insertFirstMessage() {
      const chat = openChatOf(deps);
      if (!chat || chat.mode !== "roleplay" || chat.isGroup) return;
      const characterId = deps.selection.activeCharacterId.value;
      const character = deps.profiles.characters.value.find((entry) => entry.id === characterId);
      const text = character?.first_message.trim() ?? "";
      if (text === "") return;
      const timestamp = formatTimestamp(deps.language.value);
      updateChat(
        deps.chats,
        chat.id,
        (current) => {
          current.messages = [{ role: "ai", content: text, timestamp, charId: characterId }];
        },
        deps,
      );
      deps.speakAutomatically(text);
    },
  };
}
