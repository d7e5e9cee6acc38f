import { computed, type ReadonlySignal } from "@preact/signals";
import { aiActivityKind, type AiModel, type ImageJobHooks } from "../../ai";
import { aiErrorMessage, storySectionVoices, storyWorkspaceHeaderLine } from "../../chat";
import type { ChatStoryHooks } from "../../records";
import {
  createStorylineModel,
  createStorylineWorkspace,
  STORYLINE_STRINGS,
  storyTokenReserve,
  type ContextLimits,
  type StorylineCells,
  type StorylineWorkspaceSources,
} from "../../story";
import { StorylineWorkspace } from "../../story/workspaces";
import type { AppDialogService } from "../../shell/dialogs";
import { languageCell, type BaseStrings } from "../../shell/i18n";
import type { AppState } from "../state";

// The story memory's update runs and its workspace with the workspace's view, a chunk of its own
// that loads when the workspace is first opened, when the first update is due, or in idle time.

export interface LoadedStorylineDeps {
  readonly state: AppState;
  readonly ai: AiModel;
  readonly imageJob: ImageJobHooks;
  readonly dialogs: AppDialogService;
  readonly story: ChatStoryHooks;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly commitAndSave: (change: () => void) => void;
  /** Starts the text AI (the workspace's hint offers it while the AI is stopped). */
  readonly startKobold: () => void;
}

export function createLoadedStoryline(
  deps: LoadedStorylineDeps,
  cells: StorylineCells,
  limits: ReadonlySignal<ContextLimits>,
) {
  const { state, ai } = deps;
  const lang = state.shell.lang;
  const model = createStorylineModel(
    {
      chats: state.chats.chats,
      story: deps.story,
      settings: state.story.storylineSettings,
      language: lang,
      slot: ai.slot,
      client: ai.client,
      koboldStatus: ai.koboldStatus,
      isGenerating: ai.session.isGenerating,
      isImageGenerating: deps.imageJob.isImageGenerating,
      limits: () => limits.peek(),
      voices: (chat) => {
        const profiles = state.profiles;
        return storySectionVoices(
          chat,
          {
            characters: profiles.characters.peek(),
            players: profiles.players.peek(),
            activePlayerId: profiles.activePlayerId.peek(),
          },
          state.layout.playerInputMode.peek(),
          lang.peek(),
        );
      },
      errorText: aiErrorMessage,
      storylineOpen: state.workspaces.storylineOpen,
    },
    cells,
  );
  const workspace = createStorylineWorkspace({
    model,
    chats: state.chats.chats,
    story: deps.story,
    language: lang,
    storylineOpen: state.workspaces.storylineOpen,
    reserve: (chat) => storyTokenReserve(chat, limits.peek()),
    confirm: (text) => deps.dialogs.showConfirm(text),
    commitAndSave: deps.commitAndSave,
  });
  const strings = languageCell(lang, STORYLINE_STRINGS);
  const headerLine = computed(() => {
    const chat = workspace.shownChat.value;
    if (!chat) return "";
    const profiles = state.profiles;
    return storyWorkspaceHeaderLine(
      chat,
      {
        characters: profiles.characters.value,
        players: profiles.players.value,
        groups: profiles.groups.value,
      },
      {
        playsWith: deps.uiStrings.value.playsWith,
        generatedLocally: strings.value.generatedLocally,
      },
      lang.value,
    );
  });
  const { session } = ai;
  const sources: StorylineWorkspaceSources = {
    workspace,
    model,
    open: state.workspaces.storylineOpen,
    strings,
    headerLine,
    language: lang,
    saveCloseLabel: computed(() => deps.uiStrings.value.saveClose),
    startAiLabel: computed(() => deps.uiStrings.value.startAiBtn),
    settings: state.story.storylineSettings,
    limits,
    activityKind: computed(() =>
      aiActivityKind({
        koboldStatus: ai.koboldStatus.value,
        isGenerating: session.isGenerating.value,
        isAiTaskRunning: ai.slot.isAiTaskRunning.value,
        isImageGenerating: deps.imageJob.isImageGenerating.value,
      }),
    ),
    slot: ai.slot,
    spellcheck: state.layout.spellcheckEnabled,
    startKobold: deps.startKobold,
    canCancelGeneration: computed(
      () => session.isGenerating.value && session.generationPhase.value !== "cancelled",
    ),
    cancelGeneration: session.cancelGeneration,
    openWaitingGames: ai.games.openWaitingGames,
  };
  return {
    model,
    workspace,
    View: () => <StorylineWorkspace sources={sources} />,
  };
}
