// The AI configuration over the real AI model, with stored chats in memory and scripted
// native checks; `saves` records every save-and-close with the cells as they were saved.
import { computed, signal } from "@preact/signals";
import { vi } from "vitest";
import { createAiConfig } from "../ai-config";
import { createAiModel } from "../ai-model";
import type { ChatTemplateProfiles } from "../chat-templates";
import type { KoboldInspection } from "../kobold-records";
import type { ChatAiSettings } from "../sampling-model";
import { defaultAiParams, type AiParams } from "../sampling-params";
import { testAiSettings } from "./ai-settings";

export function storedChat(id: string, change: Partial<ChatAiSettings> = {}): ChatAiSettings {
  return {
    id,
    aiParams: defaultAiParams(),
    aiProfileMode: "manual",
    aiProfileModelKey: "",
    ...change,
  };
}

export interface SavedState {
  aiParams: AiParams;
  chatTemplateProfiles: ChatTemplateProfiles;
  chats: readonly ChatAiSettings[];
  aiConfigOpen: boolean;
}

export function createAiConfigFixture(chats: ChatAiSettings[] = []) {
  const stored = signal(chats);
  const openChatId = signal(chats[0]?.id ?? "");
  const openChat = computed(
    () => stored.value.find((chat) => chat.id === openChatId.value) ?? null,
  );
  const chatStore = {
    openChat,
    findChat: (id: string) => stored.peek().find((chat) => chat.id === id) ?? null,
    updateChat: (id: string, change: (chat: ChatAiSettings) => void) => {
      const copy = structuredClone(stored.peek().find((chat) => chat.id === id));
      if (!copy) return false;
      change(copy);
      stored.value = stored.peek().map((chat) => (chat.id === id ? copy : chat));
      return true;
    },
  };
  const language = signal("de");
  const aiConfigOpen = signal(false);
  const ai = createAiModel({
    language,
    stateLoaded: signal(true),
    settings: testAiSettings(),
    aiConfigOpen,
    chats: chatStore,
    imageJob: {
      isImageGenerating: signal(false),
      imageCancelling: signal(false),
      cancelImageJob: vi.fn(),
    },
    theater: { theaterTurnRunning: signal(false), stopTheater: vi.fn() },
    dialogs: { chooseFile: () => Promise.resolve(null), showMessage: () => Promise.resolve() },
    openHelp: vi.fn(),
  });
  const koboldInspection = signal<KoboldInspection | null>(null);
  const koboldCppPath = signal("");
  const messages: { text: string; title: string; kind: string }[] = [];
  const saves: SavedState[] = [];
  const adapterChecks: string[] = [];
  const native = {
    validateChatAdapterFile: (path: string): Promise<string> => {
      adapterChecks.push(path);
      return Promise.resolve(`/checked${path}`);
    },
  };
  const checkKoboldExecutable = vi.fn(() => Promise.resolve(null));
  const openHelp = vi.fn();
  const config = createAiConfig({
    language,
    aiConfigOpen,
    chats: chatStore,
    openChatTitle: computed(() => (openChat.value ? "Die Schmugglerin" : null)),
    sampling: ai.sampling,
    loadedModel: ai.loadedModel,
    templates: ai.templates,
    koboldStatus: ai.koboldStatus,
    koboldCppPath,
    koboldInspection,
    checkKoboldExecutable,
    validateChatAdapterFile: (path) => native.validateChatAdapterFile(path),
    showMessage: (text, options) => {
      messages.push({ text, ...options });
      return Promise.resolve();
    },
    commitAndSave: (change) => {
      change();
      saves.push({
        aiParams: ai.sampling.aiParams.peek(),
        chatTemplateProfiles: ai.templates.chatTemplateProfiles.peek(),
        chats: stored.peek(),
        aiConfigOpen: aiConfigOpen.peek(),
      });
      return Promise.resolve();
    },
    openHelp,
  });
  return {
    ai,
    config,
    stored,
    language,
    koboldInspection,
    koboldCppPath,
    checkKoboldExecutable,
    native,
    adapterChecks,
    messages,
    saves,
    openHelp,
    /** A model loaded from a file, as the start flow records it. */
    loadModel(ref: string) {
      ai.loadedModel.loadedModelRef.value = ref;
      ai.loadedModel.loadedModelName.value = ref.slice(ref.lastIndexOf("/") + 1);
    },
    dispose() {
      config.dispose();
      ai.dispose();
    },
  };
}

export type AiConfigFixture = ReturnType<typeof createAiConfigFixture>;
