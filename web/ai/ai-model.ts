// The page's AI control, wired together: the server's cells, the one generation session, the
// one AI task slot, the waiting-game hooks, the loaded model, chat templates, sampling values
// and the hardware profile. Created once by the page over the state model's stored cells and
// passed to the views.
import { computed, signal, type ReadonlySignal, type Signal } from "@preact/signals";
import { invoke } from "../shell/bridge";
import { aiActivityKind, type KoboldStatus } from "./ai-activity";
import { createAiTaskSlot } from "./ai-task-slot";
import type { ChatTemplateOptions, ChatTemplateProfiles } from "./chat-templates";
import { createChatTemplateState, type TemplateDialogs } from "./chat-template-state";
import {
  createGenerationSession,
  type LiveScrollHost,
  type SpeechStreamHooks,
} from "./generation-session";
import { buildLaunchOptions, type HardwareProfile } from "./hardware-profile";
import { createKoboldClient, KOBOLD_BASE_URL } from "./kobold-client";
import { createLoadedModel } from "./loaded-model";
import { createSamplingModel, type SamplingChats } from "./sampling-model";
import type { AiParams } from "./sampling-params";
import { INITIAL_SYSTEM_INFO, type SystemInfo } from "./system-figures";
import { createWaitingGames, type ImageJobHooks, type TheaterHooks } from "./waiting-games";

/** The stored AI settings: the page's state owns and saves them, the AI control works on them. */
export interface AiSettingCells {
  aiParams: Signal<AiParams>;
  chatTemplateProfiles: Signal<ChatTemplateProfiles>;
  hardwareProfile: Signal<HardwareProfile>;
}

export interface AiModelDeps {
  settings: AiSettingCells;
  language: ReadonlySignal<string>;
  stateLoaded: ReadonlySignal<boolean>;
  /** The state's workspace flag: while the configuration is open, a chat change loads nothing. */
  aiConfigOpen: ReadonlySignal<boolean>;
  chats: SamplingChats;
  imageJob: ImageJobHooks;
  theater: TheaterHooks;
  dialogs: TemplateDialogs;
  openHelp: (section: string) => void;
  speech?: SpeechStreamHooks;
  liveScroll?: LiveScrollHost;
  /** KoboldCpp's address; tests point it at a server of their own. */
  baseUrl?: string;
}

export type AiModel = ReturnType<typeof createAiModel>;

export function createAiModel(deps: AiModelDeps) {
  const client = createKoboldClient(deps.baseUrl ?? KOBOLD_BASE_URL);
  const koboldStatus = signal<KoboldStatus>("stopped");
  const trueContextLength = signal(0);
  const systemInfo = signal<SystemInfo>(INITIAL_SYSTEM_INFO);
  const { hardwareProfile } = deps.settings;

  const session = createGenerationSession({
    countTokens: client.countTokens,
    speech: deps.speech,
    liveScroll: deps.liveScroll,
  });
  const slot = createAiTaskSlot({
    isGenerating: session.isGenerating,
    isImageGenerating: deps.imageJob.isImageGenerating,
  });
  const games = createWaitingGames({
    session,
    slot,
    imageJob: deps.imageJob,
    theater: deps.theater,
    openHelp: deps.openHelp,
  });
  const loadedModel = createLoadedModel({
    koboldStatus,
    readGgufMetadata: (modelPath) => invoke("read_gguf_metadata", { modelPath }),
    onReportedModelChanged: (name) => {
      templates.forgetIfOtherModel(name);
    },
  });
  const templates = createChatTemplateState({
    chatTemplateProfiles: deps.settings.chatTemplateProfiles,
    koboldStatus,
    loadedModelRef: loadedModel.loadedModelRef,
    detectedModelFamily: loadedModel.detectedModelFamily,
    language: deps.language,
    dialogs: deps.dialogs,
    validateChatAdapterFile: (adapterPath) =>
      invoke<string>("validate_chat_adapter_file", { adapterPath }),
  });
  const sampling = createSamplingModel({
    aiParams: deps.settings.aiParams,
    chats: deps.chats,
    stateLoaded: deps.stateLoaded,
    koboldStatus,
    aiConfigOpen: deps.aiConfigOpen,
    detectedModelFamily: loadedModel.detectedModelFamily,
    loadedModelName: loadedModel.loadedModelName,
  });
  const activity = computed(() =>
    aiActivityKind({
      koboldStatus: koboldStatus.value,
      isGenerating: session.isGenerating.value,
      isAiTaskRunning: slot.isAiTaskRunning.value,
      isImageGenerating: deps.imageJob.isImageGenerating.value,
    }),
  );

  return {
    client,
    koboldStatus,
    trueContextLength,
    systemInfo,
    hardwareProfile,
    session,
    slot,
    games,
    loadedModel,
    templates,
    sampling,
    aiActivityKind: activity,
    /** The launch options of a start, from the profile as it stands now. */
    launchOptions: (chatTemplate: ChatTemplateOptions) =>
      buildLaunchOptions(hardwareProfile.peek(), chatTemplate),
    /** The page is going away: stop every timer and request of the AI control. */
    dispose() {
      session.dispose();
      slot.dispose();
      games.dispose();
      sampling.dispose();
    },
  };
}
