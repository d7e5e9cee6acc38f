import { now } from "../shell/clock";
import { BASE_STRINGS } from "../shell/i18n";
import { languageOrGerman, pick } from "../shell/languages";
import { chatToOpen, contextChats } from "./chat-context";
import { buildNewChat } from "./chat-creation";
import { currentSelection, type ChatListDeps } from "./chat-list-deps";
import { chatMenuTexts } from "./chat-menu-texts";
import type { ChatMessage, ChatRecord } from "../records";
import { cutText } from "../shell/record-helpers";

// Opening, creating and choosing the chats of the profile selection.

/** The "new chat" dialog's title field takes at most this many characters. */
export const NEW_CHAT_TITLE_MAX_CHARS = 120;

export interface ChatListActions {
  /** Opens the chat of the selection: the remembered one, else the newest, else a new one. */
  openContextChat: () => void;
  /** Opens the "new chat" dialog, or with `direct` creates the chat at once. */
  createChat: (messages?: ChatMessage[], direct?: boolean) => void;
  createChatRecord: (
    messages: ChatMessage[],
    title: string,
    withFirstMessage: boolean,
  ) => ChatRecord;
  /** Opens one of the selection's chats from the chat menu. */
  selectChat: (chatId: string) => void;
  confirmNewChat: () => void;
  cancelNewChat: () => void;
}

export function createChatListActions(deps: ChatListDeps): ChatListActions {
  const { cells } = deps;
  const language = () => deps.language.value;
  const isFreeContext = () => deps.selection.activeChatContext.value === "free";

  /** The title a chat gets when the user gives none. */
  const defaultTitle = () =>
    isFreeContext()
      ? chatMenuTexts(language()).freeChatTitle
      : pick(BASE_STRINGS, language()).newChatDefault;

  const createChatRecord: ChatListActions["createChatRecord"] = (
    messages,
    title,
    withFirstMessage,
  ) => {
    const selection = currentSelection(deps.selection);
    const profiles = {
      characters: deps.profiles.characters.value,
      players: deps.profiles.players.value,
      groups: deps.profiles.groups.value,
    };
    const chat = buildNewChat({
      messages,
      title,
      withFirstMessage,
      selection,
      character: profiles.characters.find((character) => character.id === selection.characterId),
      aiParams: deps.aiParams.value,
      lorebook: deps.lorebook.value,
      profiles,
      language: languageOrGerman(language()),
      at: new Date(now()),
    });
    deps.chats.value = [...deps.chats.value, chat];
    deps.activeChatId.value = chat.id;
    return chat;
  };

  const createChat: ChatListActions["createChat"] = (messages = [], direct = false) => {
    if (direct) {
      createChatRecord(messages, defaultTitle(), true);
      return;
    }
    deps.closeSelectionMenu();
    cells.newChatTitle.value = isFreeContext()
      ? chatMenuTexts(language()).freeChatTitle
      : pick(BASE_STRINGS, language()).newAdv;
    cells.newChatDialogOpen.value = true;
  };

  const closeNewChat = () => {
    cells.newChatDialogOpen.value = false;
    cells.newChatTitle.value = "";
  };

  return {
    openContextChat() {
      if (!deps.stateLoaded.value) return;
      deps.leaveEditing();
      const before = deps.activeChatId.value;
      const chat = chatToOpen(
        deps.chats.value,
        deps.chatMemory.value,
        currentSelection(deps.selection),
      );
      if (chat) deps.activeChatId.value = chat.id;
      else createChat([], true);
      if (deps.activeChatId.value !== before) deps.stopSpeech();
    },

    createChat,
    createChatRecord,

    selectChat(chatId) {
      const own = contextChats(deps.chats.value, currentSelection(deps.selection));
      if (!own.some((chat) => chat.id === chatId)) return;
      if (chatId !== deps.activeChatId.value) {
        deps.leaveEditing();
        deps.stopSpeech();
      }
      deps.activeChatId.value = chatId;
      deps.closeSelectionMenu();
    },

    confirmNewChat() {
      const title = cutText(cells.newChatTitle.value.trim(), NEW_CHAT_TITLE_MAX_CHARS);
      closeNewChat();
      createChatRecord([], title || defaultTitle(), true);
    },

    cancelNewChat: closeNewChat,
  };
}
