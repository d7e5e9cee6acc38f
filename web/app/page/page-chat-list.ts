import type { ReadonlySignal } from "@preact/signals";
import {
  createChatActions,
  createChatListViews,
  createChatViewCells,
  registerChatEscapes,
  type ChatScreensSources,
} from "../../chat";
import type { AiModel } from "../../ai";
import type { AppDialogs, EscapeOrder } from "../../shell/dialogs";
import type { AppState } from "../state";
import { liveStoryHooks } from "./live-story-hooks";

// The chat list on the page: the header's chat menu, the new-chat and free-chat dialogs, the
// branch manager and the chat overview, over the page's cells and AI control.

export interface PageChatListDeps {
  readonly state: AppState;
  readonly dialogs: AppDialogs;
  readonly ai: AiModel;
  readonly isImageGenerating: ReadonlySignal<boolean>;
  /** Speech output: stopped on chat switches and deletions, and the first message spoken. */
  readonly speech: { stopSpeech: () => void; speakAutomatically: (text: string) => void };
  readonly commitAndSave: (change: () => void) => Promise<void>;
  readonly showAiBusyNotice: () => void;
  /** The chat screen's editor: leaves editing, only for the listed messages when given. */
  readonly leaveEditing: (indexes?: readonly number[]) => void;
  /** The profile panel's menus, which the header's chat menu is one of. */
  readonly menus: { closeSelectionMenu: () => void; toggleChatMenu: () => void };
  readonly openHelp: (section: string) => void;
}

export function createPageChatList(deps: PageChatListDeps) {
  const { state, dialogs, ai } = deps;
  const { chats, profiles, workspaces, shell } = state;
  const language = shell.lang;
  const selection = {
    activeTab: profiles.activeTab,
    activeChatContext: profiles.activeChatContext,
    activeCharacterId: profiles.activeCharacterId,
    activePlayerId: profiles.activePlayerId,
    activeGroupId: profiles.activeGroupId,
  };
  const profileLists = {
    characters: profiles.characters,
    players: profiles.players,
    groups: profiles.groups,
  };
  const cells = createChatViewCells({
    newChatDialogOpen: state.dialogFlags.newChatDialogOpen,
    freeChatSettingsOpen: workspaces.freeChatSettingsOpen,
    chatOverviewOpen: workspaces.chatOverviewOpen,
  });
  const story = liveStoryHooks(language);
  const isGenerating = () => ai.session.isGenerating.peek();
  const actions = createChatActions(
    {
      chats: chats.chats,
      activeChatId: chats.activeChatId,
      chatMemory: chats.chatMemory,
      story,
      language,
      dialogs,
      isGenerating,
      isAiBusy: () =>
        isGenerating() || ai.slot.isAiTaskRunning.peek() || deps.isImageGenerating.peek(),
      showBusyNotice: deps.showAiBusyNotice,
      leaveEditing: deps.leaveEditing,
      stopSpeech: deps.speech.stopSpeech,
      speakAutomatically: deps.speech.speakAutomatically,
      closeSelectionMenu: deps.menus.closeSelectionMenu,
      stateLoaded: shell.stateLoaded,
      selection,
      profiles: profileLists,
      aiParams: state.ai.aiParams,
      lorebook: state.story.lorebook,
      cells: cells.list,
      commitAndSave: deps.commitAndSave,
    },
    cells,
  );
  const views = createChatListViews(
    {
      chats: chats.chats,
      activeChatId: chats.activeChatId,
      language,
      ...selection,
      ...profileLists,
    },
    cells.list,
  );
  const sources: ChatScreensSources = {
    language,
    cells,
    views,
    actions,
    ...profileLists,
    activeChatContext: selection.activeChatContext,
    activePlayerId: selection.activePlayerId,
    activeCharacterId: selection.activeCharacterId,
    activeGroupId: selection.activeGroupId,
    openSelectionMenu: state.layout.openSelectionMenu,
    toggleChatMenu: deps.menus.toggleChatMenu,
    openHelp: deps.openHelp,
  };
  return {
    sources,
    /** What the chat screen's messages act through, and the story rules they keep. */
    records: {
      story,
      branches: actions.branches,
      variants: actions.variants,
      deletes: actions.deletes,
      undoRecord: cells.undoRecord,
      insertFirstMessage: () => {
        actions.edits.insertFirstMessage();
      },
      removeSceneImage: () => actions.edits.removeSceneImage(),
    },
    /** The start-up's hooks: a carried-over chat is stored at once, and the selection's opened. */
    startupHooks: {
      createChat: (messages: Parameters<typeof actions.list.createChat>[0]) => {
        actions.list.createChat(messages, true);
      },
      openContextChat: actions.list.openContextChat,
    },
    registerEscapes: (escapeOrder: EscapeOrder) => registerChatEscapes(escapeOrder, cells, actions),
  };
}

export type PageChatList = ReturnType<typeof createPageChatList>;
