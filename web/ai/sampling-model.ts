// The sampling values of the open chat: one cell that mirrors the open chat, the profile mode
// being edited, and the automatic rule that gives a chat in the automatic mode the start preset
// of the loaded model's family.
import {
  batch,
  computed,
  effect,
  signal,
  untracked,
  type ReadonlySignal,
  type Signal,
} from "@preact/signals";
import type { KoboldStatus } from "./ai-activity";
import type { ModelFamily } from "./model-family";
import {
  layPresetOver,
  matchingPresetId,
  presetById,
  presetMatches,
  profileModelKey,
  type AiProfileMode,
} from "./preset-rules";
import { normalizeAiParams, type AiParams } from "./sampling-params";

/** What the sampling rules read and write of a stored chat. */
export interface ChatAiSettings {
  id: string;
  aiParams: AiParams;
  aiProfileMode: AiProfileMode;
  aiProfileModelKey: string;
}

/** The stored chats, owned by the chat feature. */
export interface SamplingChats {
  openChat: ReadonlySignal<ChatAiSettings | null>;
  findChat(id: string): ChatAiSettings | null;
  /** Applies the change to a copy of the stored chat and stores it; false without that chat. */
  updateChat(id: string, change: (chat: ChatAiSettings) => void): boolean;
}

export interface SamplingModelDeps {
  /** The stored global sampling values; this model keeps them mirroring the open chat. */
  aiParams: Signal<AiParams>;
  chats: SamplingChats;
  stateLoaded: ReadonlySignal<boolean>;
  koboldStatus: ReadonlySignal<KoboldStatus>;
  aiConfigOpen: ReadonlySignal<boolean>;
  detectedModelFamily: ReadonlySignal<ModelFamily>;
  loadedModelName: ReadonlySignal<string>;
}

export type SamplingModel = ReturnType<typeof createSamplingModel>;

export function createSamplingModel(deps: SamplingModelDeps) {
  const { chats } = deps;
  const { aiParams } = deps;
  const paramsChatId = signal("");
  const aiProfileModeDraft = signal<AiProfileMode>("automatic");
  const activePresetId = computed(() => matchingPresetId(aiParams.value));

  /** A chat's values for a reply or a start, completed from the cell. */
  function paramsForChat(chat: ChatAiSettings | null): AiParams {
    return chat ? normalizeAiParams(chat.aiParams, aiParams.peek()) : aiParams.peek();
  }

  function loadChatParams(chat: ChatAiSettings) {
    batch(() => {
      aiParams.value = normalizeAiParams(chat.aiParams, aiParams.peek());
      paramsChatId.value = chat.id;
      aiProfileModeDraft.value = chat.aiProfileMode;
    });
  }

  function applyAutomaticProfile(chatId: string, family: ModelFamily, modelName: string) {
    const chat = chats.findChat(chatId);
    if (!chat || chat.aiProfileMode !== "automatic" || family.presetId === null) return;
    const preset = presetById(family.presetId);
    const key = profileModelKey(family, modelName);
    // Also ends the re-evaluation that the chat's own update below triggers.
    if (chat.aiProfileModelKey === key && presetMatches(chat.aiParams, preset)) return;
    const result = normalizeAiParams(layPresetOver(chat.aiParams, preset), chat.aiParams);
    chats.updateChat(chatId, (copy) => {
      copy.aiParams = { ...result };
      copy.aiProfileModelKey = key;
    });
    if (chats.openChat.peek()?.id !== chatId) return;
    batch(() => {
      aiParams.value = { ...result };
      paramsChatId.value = chatId;
      if (!deps.aiConfigOpen.peek()) aiProfileModeDraft.value = "automatic";
    });
  }

  // Another chat opened while the AI configuration is closed: its values fill the cell.
  const stopFollowingOpenChat = effect(() => {
    const chat = chats.openChat.value;
    if (!chat || deps.aiConfigOpen.value || chat.id === paramsChatId.value) return;
    untracked(() => {
      loadChatParams(chat);
    });
  });

  const stopAutomaticRule = effect(() => {
    if (!deps.stateLoaded.value || deps.koboldStatus.value !== "ready") return;
    const chat = chats.openChat.value;
    const family = deps.detectedModelFamily.value;
    const modelName = deps.loadedModelName.value;
    if (!chat || chat.aiProfileMode !== "automatic" || family.presetId === null) return;
    untracked(() => {
      applyAutomaticProfile(chat.id, family, modelName);
    });
  });

  /** A card chosen by hand is a manual choice, even the family's own preset. */
  function choosePreset(id: string) {
    batch(() => {
      aiParams.value = layPresetOver(aiParams.peek(), presetById(id));
      aiProfileModeDraft.value = "manual";
    });
  }

  function markParamsManual() {
    aiProfileModeDraft.value = "manual";
  }

  function enableAutomaticProfile() {
    const presetId = deps.detectedModelFamily.peek().presetId;
    batch(() => {
      aiProfileModeDraft.value = "automatic";
      if (presetId !== null) aiParams.value = layPresetOver(aiParams.peek(), presetById(presetId));
    });
  }

  return {
    aiParams,
    paramsChatId,
    aiProfileModeDraft,
    activePresetId,
    paramsForChat,
    loadChatParams,
    applyAutomaticProfile,
    choosePreset,
    markParamsManual,
    enableAutomaticProfile,
    dispose: () => {
      stopFollowingOpenChat();
      stopAutomaticRule();
    },
  };
}
