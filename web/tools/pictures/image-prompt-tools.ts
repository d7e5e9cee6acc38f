// The picture prompt written by the local text model: automatically from the last chat
// messages, or translated from the user's own description into ordered English tags. Both
// run as AI tasks and only write the prompt setting when they succeed.
import { signal, type ReadonlySignal, type Signal } from "@preact/signals";
import {
  messageContent,
  requestUtilityCompletion,
  type AiTaskSlot,
  type KoboldClient,
  type UtilitySampling,
} from "../../ai";
import { aiErrorMessage } from "../../chat";
import type { ChatRecord } from "../../records";
import type { AppDialogs } from "../../shell/dialogs";
import type { BaseStrings } from "../../shell/i18n";
import { UI_LANGUAGES } from "../../shell/languages";
import type { SdSettings } from "../services/service-settings";
import { chatExcerpt, type ExcerptSources } from "./chat-excerpt";
import { buildImagePromptSystem, cleanImagePrompt } from "./image-prompt";

export const TRANSLATION_INPUT_MAX_CHARS = 4_000;
export const AUTO_PROMPT_SAMPLING: UtilitySampling = {
  temperature: 0.25,
  top_p: 0.9,
  max_tokens: 350,
};
export const TRANSLATION_SAMPLING: UtilitySampling = {
  temperature: 0.2,
  top_p: 0.9,
  max_tokens: 600,
};
const AUTO_PROMPT_LEAD =
  "Create the image prompt from this roleplay excerpt. Include only details that are visible or can be represented visually:";
const TRANSLATION_LEAD = "Convert this description into the requested model prompt:";
const PRODUCT_TITLE = "ZANTO";

export interface PromptAi {
  slot: AiTaskSlot;
  client: KoboldClient;
}

export interface ImagePromptToolDeps {
  settings: Signal<SdSettings>;
  /** The picture dialog's error line. */
  imageError: Signal<string>;
  lang: ReadonlySignal<string>;
  strings: ReadonlySignal<BaseStrings>;
  /** The AI control is built after the tools: it is looked up when a request starts. */
  ai: () => PromptAi;
  koboldReady: () => boolean;
  openChat: () => ChatRecord | null;
  excerptSources: () => ExcerptSources;
  showMessage: AppDialogs["showMessage"];
  showAiBusyNotice: () => void;
}

/** The UI language's own name, as the prompt system message names it. */
export function promptLanguageName(language: string): string {
  return language in UI_LANGUAGES
    ? UI_LANGUAGES[language as keyof typeof UI_LANGUAGES].name
    : language;
}

function slotBusyText(language: string): string {
  return language === "de"
    ? "Die Text-KI bearbeitet bereits eine andere Aufgabe."
    : "The text AI is already processing another task.";
}

export function createImagePromptTools(deps: ImagePromptToolDeps) {
  const isAutoPrompting = signal(false);
  const isTranslatingImagePrompt = signal(false);
  const imagePromptTranslatorOpen = signal(false);
  const promptTranslationInput = signal("");
  const promptTranslatorError = signal("");

  /** One request in the running task; the cleaned answer, or the failure named by `emptyText`. */
  async function requestPrompt(
    ai: PromptAi,
    user: string,
    sampling: UtilitySampling,
    emptyText: string,
  ): Promise<string> {
    const model = deps.settings.peek().model;
    const system = buildImagePromptSystem(promptLanguageName(deps.lang.peek()), model);
    const reply = await requestUtilityCompletion(ai.slot, ai.client, { system, user, sampling });
    const prompt = cleanImagePrompt(messageContent(reply), model);
    if (prompt === "") throw new Error(emptyText);
    return prompt;
  }

  function failureLine(error: unknown): string {
    return `${deps.strings.peek().translatePromptFailed} ${aiErrorMessage(error, deps.lang.peek())}`;
  }

  function storePrompt(prompt: string): void {
    deps.settings.value = { ...deps.settings.peek(), prompt };
  }

  async function generateImagePromptFromChat(): Promise<void> {
    const ui = deps.strings.peek();
    const chat = deps.openChat();
    if (!deps.koboldReady() || chat === null) {
      void deps.showMessage(ui.errNoModel, { title: PRODUCT_TITLE, kind: "warning" });
      return;
    }
    if (chat.messages.length === 0) {
      void deps.showMessage(ui.chatEmpty, { title: PRODUCT_TITLE, kind: "info" });
      return;
    }
    const ai = deps.ai();
    if (!ai.slot.beginAiTask("image-auto-prompt")) {
      deps.showAiBusyNotice();
      return;
    }
    isAutoPrompting.value = true;
    deps.imageError.value = "";
    try {
      const excerpt = chatExcerpt(chat, deps.excerptSources());
      const user = `${AUTO_PROMPT_LEAD}\n\n${excerpt}`;
      storePrompt(await requestPrompt(ai, user, AUTO_PROMPT_SAMPLING, "Empty image prompt"));
    } catch (error) {
      if (!ai.slot.isAiTaskCancellation(error)) deps.imageError.value = failureLine(error);
    } finally {
      isAutoPrompting.value = false;
      ai.slot.endAiTask();
    }
  }

  async function translateImagePrompt(): Promise<void> {
    const description = promptTranslationInput.peek().trim();
    promptTranslatorError.value = "";
    const ui = deps.strings.peek();
    if (description === "") {
      promptTranslatorError.value = ui.translatePromptEmpty;
      return;
    }
    if (!deps.koboldReady()) {
      promptTranslatorError.value = ui.errNoModel;
      return;
    }
    const ai = deps.ai();
    if (!ai.slot.beginAiTask("image-prompt-translation")) {
      promptTranslatorError.value = slotBusyText(deps.lang.peek());
      return;
    }
    isTranslatingImagePrompt.value = true;
    try {
      const user = `${TRANSLATION_LEAD}\n\n${description}`;
      storePrompt(await requestPrompt(ai, user, TRANSLATION_SAMPLING, "Empty translation"));
      imagePromptTranslatorOpen.value = false;
    } catch (error) {
      if (!ai.slot.isAiTaskCancellation(error)) promptTranslatorError.value = failureLine(error);
    } finally {
      isTranslatingImagePrompt.value = false;
      ai.slot.endAiTask();
    }
  }

  function openPromptTranslator(): void {
    promptTranslatorError.value = "";
    imagePromptTranslatorOpen.value = true;
  }

  function closePromptTranslator(): void {
    if (isTranslatingImagePrompt.peek()) return;
    imagePromptTranslatorOpen.value = false;
  }

  return {
    isAutoPrompting,
    isTranslatingImagePrompt,
    imagePromptTranslatorOpen,
    promptTranslationInput,
    promptTranslatorError,
    generateImagePromptFromChat,
    translateImagePrompt,
    openPromptTranslator,
    closePromptTranslator,
  };
}

export type ImagePromptTools = ReturnType<typeof createImagePromptTools>;
