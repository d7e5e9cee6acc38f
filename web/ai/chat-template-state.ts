// The stored chat-template choices, the template the running server was started with, and
// whether a restart is needed for the choice in effect to apply.
import { batch, computed, signal, type ReadonlySignal, type Signal } from "@preact/signals";
import type { KoboldStatus } from "./ai-activity";
import { chatTemplateStrings } from "./chat-template-strings";
import {
  chatNeedsEotStop,
  resolveChatTemplate,
  runningTemplateDiffers,
  type ChatTemplateOptions,
  type ChatTemplateProfiles,
} from "./chat-templates";
import { lastPathComponent } from "./loaded-model";
import type { ModelFamily } from "./model-family";

export interface FileChoice {
  title: string;
  filterName: string;
  extensions: readonly string[];
}

/** The shell's dialogs. */
export interface TemplateDialogs {
  /** The native dialog for one existing file; null when cancelled. */
  chooseFile(choice: FileChoice): Promise<string | null>;
  showMessage(text: string, options: { title: string; kind: "error" }): Promise<void>;
}

export interface ChatTemplateStateDeps {
  /** The stored chat-template choices. */
  chatTemplateProfiles: Signal<ChatTemplateProfiles>;
  koboldStatus: ReadonlySignal<KoboldStatus>;
  loadedModelRef: ReadonlySignal<string>;
  detectedModelFamily: ReadonlySignal<ModelFamily>;
  language: ReadonlySignal<string>;
  dialogs: TemplateDialogs;
  /** The native check of an adapter file: the checked path, or a failure with its message. */
  validateChatAdapterFile(adapterPath: string): Promise<string>;
}

export const ADAPTER_FILE_FILTER = "Chat-Completions-Adapter (*.json)";

export type ChatTemplateState = ReturnType<typeof createChatTemplateState>;

export function createChatTemplateState(deps: ChatTemplateStateDeps) {
  const { chatTemplateProfiles } = deps;
  const runningChatTemplate = signal<ChatTemplateOptions | null>(null);
  const runningModelPath = signal("");
  const runningTemplateFlags = signal<readonly string[]>([]);
  const koboldVersion = signal("");
  const externalTemplateChanged = signal(false);
  const templateError = signal("");

  const activeChatTemplate = computed(() =>
    resolveChatTemplate(
      chatTemplateProfiles.value,
      deps.loadedModelRef.value,
      deps.detectedModelFamily.value.presetId ?? "roleplay",
    ),
  );
  const templateRestartNeeded = computed(
    () =>
      deps.koboldStatus.value === "ready" &&
      (externalTemplateChanged.value ||
        runningTemplateDiffers(
          activeChatTemplate.value,
          runningChatTemplate.value,
          deps.loadedModelRef.value,
          runningModelPath.value,
        )),
  );
  /** Chat replies end their stop list with the Llama 3 end-of-turn marker. */
  const chatStopNeedsEot = computed(() => chatNeedsEotStop(runningChatTemplate.value));

  /** Forgets the template the server was started with (it runs something else now). */
  function clearRunningTemplate() {
    batch(() => {
      runningChatTemplate.value = null;
      runningModelPath.value = "";
      runningTemplateFlags.value = [];
    });
  }

  /** The server reports a model other than the file this application started it with. */
  function forgetIfOtherModel(reportedName: string) {
    if (runningChatTemplate.peek() === null) return;
    if (reportedName !== lastPathComponent(runningModelPath.peek())) clearRunningTemplate();
  }

  /**
   * Lets the user choose and check an adapter file. Resolves the manual template for the
   * checked path, or null when cancelled or refused (the refusal is shown and kept).
   */
  async function pickChatAdapterFile(): Promise<ChatTemplateOptions | null> {
    const strings = chatTemplateStrings(deps.language.peek());
    const path = await deps.dialogs.chooseFile({
      title: strings.ownAdapter,
      filterName: ADAPTER_FILE_FILTER,
      extensions: ["json"],
    });
    if (!path) return null;
    try {
      const checked = await deps.validateChatAdapterFile(path);
      templateError.value = "";
      return { mode: "manual", adapterPath: checked };
    } catch (error) {
      const message = error instanceof Error ? error.message : String(error);
      templateError.value = message;
      await deps.dialogs.showMessage(message, { title: strings.title, kind: "error" });
      return null;
    }
  }

  return {
    chatTemplateProfiles,
    runningChatTemplate,
    runningModelPath,
    runningTemplateFlags,
    koboldVersion,
    externalTemplateChanged,
    templateError,
    activeChatTemplate,
    templateRestartNeeded,
    chatStopNeedsEot,
    clearRunningTemplate,
    forgetIfOtherModel,
    pickChatAdapterFile,
  };
}
