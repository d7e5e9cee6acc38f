import { computed, type ReadonlySignal } from "@preact/signals";
import type { AiModel, AiScreens, ImageJobHooks, TheaterHooks } from "../../ai";
import {
  createChatScreen,
  createReplyGenerator,
  type ChatScreen,
  type ChatScroll,
  type ReplyView,
  type ChatControlSources,
  type ReplySpeech,
  type ChatWritingTools,
} from "../../chat";
import { detectLocationFromText } from "../../story";
import type { AppDialogService } from "../../shell/dialogs";
import type { BaseStrings } from "../../shell/i18n";
import type { AppState } from "../state";
import type { PageChatList } from "./page-chat-list";
import type { PageStoryline } from "./page-storyline";

export interface PageChatScreenDeps {
  readonly state: AppState;
  readonly dialogs: AppDialogService;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly ai: AiModel;
  readonly aiScreens: AiScreens;
  readonly imageJob: ImageJobHooks;
  readonly theater: TheaterHooks;
  /** Made before the AI model, which follows the list with it while a reply streams. */
  readonly scroll: ChatScroll;
  readonly controls: ChatControlSources;
  readonly showAiBusyNotice: () => void;
  /** The chat list's record actions, which the messages' buttons call. */
  readonly records: PageChatList["records"];
  /** Opens a character's standing author's note in the profile editor. */
  readonly openAuthorNote: (characterId: string) => void;
  readonly replySpeech: ReplySpeech;
  /** Speaks the open chat's message at that index. */
  readonly speakMessage: (index: number) => void;
  readonly openVoiceTyping: () => void;
  /** The writing tools' entry points: proofreading, draft enhancement and message rewrite. */
  readonly writingTools: Pick<
    ChatWritingTools,
    "inputToolLabels" | "proofreadInput" | "proofreadEdit" | "enhanceDraft" | "rewriteMessage"
  >;
  readonly storyline: Pick<PageStoryline, "triggers" | "flow">;
}

/**
 * The chat screen over the page's state and AI control: the reply generator and the screen
 * itself, over the chat list's record actions. The screen is made last, since it takes the
 * generator; the generator's calls back into it (the list's side of a reply) reach it once it
 * exists, and none of them is made before.
 */
export function createPageChatScreen(deps: PageChatScreenDeps) {
  const { state, ai, dialogs } = deps;
  const { session } = ai;
  const profiles = state.profiles;
  const { records } = deps;
  const view: ReplyView = {
    clearContinuationHighlight: () => {
      screen.replyView.clearContinuationHighlight();
    },
    endLiveScroll: () => {
      screen.replyView.endLiveScroll();
    },
    markContinuation: (...args) => {
      screen.replyView.markContinuation(...args);
    },
  };
  const replies = createReplyGenerator({
    chats: state.chats.chats,
    story: records.story,
    openChatId: state.chats.activeChatId,
    profiles: computed(() => ({
      characters: profiles.characters.value,
      players: profiles.players.value,
      groups: profiles.groups.value,
      activeCharacterId: profiles.activeCharacterId.value,
      activePlayerId: profiles.activePlayerId.value,
    })),
    lorebook: state.story.lorebook,
    language: state.shell.lang,
    inputMode: state.layout.playerInputMode,
    storylineSettings: state.story.storylineSettings,
    ai: {
      session,
      client: ai.client,
      koboldStatus: ai.koboldStatus,
      trueContextLength: ai.trueContextLength,
      globalParams: state.ai.aiParams,
      stopNeedsEot: ai.templates.chatStopNeedsEot,
      loadedModelName: ai.loadedModel.loadedModelName,
      isAiTaskRunning: ai.slot.isAiTaskRunning,
      isImageGenerating: deps.imageJob.isImageGenerating,
    },
    storyline: deps.storyline.triggers,
    notices: {
      showAiBusyNotice: deps.showAiBusyNotice,
      showNotice: (text) => void dialogs.showMessage(text),
    },
    branches: records.variants.replyBranches,
    speech: deps.replySpeech,
    view,
  });
  const lang = state.shell.lang;
  const screen: ChatScreen = createChatScreen({
    sources: {
      chats: state.chats.chats,
      openChat: state.chats.openChat,
      story: records.story,
      language: lang,
      uiStrings: deps.uiStrings,
      inputMode: state.layout.playerInputMode,
      directory: computed(() => ({
        players: profiles.players.value,
        activePlayerId: profiles.activePlayerId.value,
      })),
      senderSelection: state.chats.messageSenderSelection,
    },
    cells: {
      ...state.layout,
      senderMenuOpen: state.chats.senderMenuOpen,
      quoteValidationOpen: state.dialogFlags.quoteValidationOpen,
      insertPlayerMessageOpen: state.dialogFlags.insertPlayerMessageOpen,
      isCovered: chatCovered(state, dialogs),
    },
    ai: {
      koboldStatus: ai.koboldStatus,
      isGenerating: session.isGenerating,
      isAiTaskRunning: ai.slot.isAiTaskRunning,
      isImageGenerating: deps.imageJob.isImageGenerating,
      session,
      systemInfo: ai.systemInfo,
      theaterTurnRunning: deps.theater.theaterTurnRunning,
    },
    characters: profiles.characters,
    replies,
    records: {
      deletes: records.deletes,
      undoRecord: records.undoRecord,
      quickBranch: (index) => records.branches.quickBranch(index),
      stepVariant: (index, step) => records.variants.stepVariant(index, step),
      deleteVariant: (index) => records.variants.deleteVariant(index),
      insertFirstMessage: records.insertFirstMessage,
    },
    controls: deps.controls,
    startOrStopKobold: () => void deps.aiScreens.control.startOrStopKobold(),
    detectLocation: (chat, publicText) => {
      detectLocationFromText(
        chat,
        publicText,
        state.story.lorebook.peek(),
        {
          characters: profiles.characters.peek(),
          players: profiles.players.peek(),
          groups: profiles.groups.peek(),
        },
        lang.peek(),
      );
    },
    showAiBusyNotice: deps.showAiBusyNotice,
    showMessage: (text) => dialogs.showMessage(text),
    tools: {
      ...deps.writingTools,
      openAuthorNote: deps.openAuthorNote,
      speakReply: deps.speakMessage,
      voiceTyping: deps.openVoiceTyping,
    },
    openWaitingGames: ai.games.openWaitingGames,
    scroll: deps.scroll,
    storyline: {
      ...deps.storyline.flow,
      cancelling: computed(
        () =>
          ai.slot.aiTaskPhase.value === "cancelling" ||
          session.generationPhase.value === "cancelled",
      ),
    },
  });
  return { screen, replies };
}

/** A workspace, a dialog or a first-start choice lies over the chat. */
function chatCovered(state: AppState, dialogs: AppDialogService): ReadonlySignal<boolean> {
  const { shell, workspaces, dialogFlags } = state;
  return computed(
    () =>
      shell.languagePickerOpen.value ||
      shell.inputModeSetupPending.value ||
      dialogs.currentAppDialog.value !== null ||
      [...Object.values(workspaces), ...Object.values(dialogFlags)].some((open) => open.value),
  );
}
