// The AI configuration workspace: the open chat's sampling values, its profile mode, the
// context window and the chat-template choices. Edits act on the cells at once; only "save and
// close" writes them into the chat and the stored template profiles.
import {
  batch,
  effect,
  signal,
  untracked,
  type ReadonlySignal,
  type Signal,
} from "@preact/signals";
import { pick } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import type { OverlayEscapeHandler } from "../shell/dialogs";
import type { KoboldStatus } from "./ai-activity";
import type { ChatTemplateState } from "./chat-template-state";
import { chatTemplateStrings } from "./chat-template-strings";
import {
  DEFAULT_CHAT_TEMPLATE,
  normalizeChatTemplate,
  resolveChatTemplate,
  type ChatTemplateOptions,
} from "./chat-templates";
import type { KoboldInspection } from "./kobold-records";
import type { LoadedModel } from "./loaded-model";
import { layPresetOver, presetById, profileModelKey } from "./preset-rules";
import type { SamplingChats, SamplingModel } from "./sampling-model";
import { errorText } from "./server-dialogs";
import { DEFAULT_CONTEXT_TOKENS, normalizeAiParams } from "./sampling-params";
import {
  applyTemplateEdits,
  modelScopeKey,
  presetScopeKey,
  withCurrentDraft,
  type TemplateEdits,
} from "./template-edits";

export const AI_CONFIG_HELP_SECTION = "section-5";

export interface AiConfigDeps {
  language: ReadonlySignal<string>;
  aiConfigOpen: Signal<boolean>;
  chats: Pick<SamplingChats, "openChat" | "updateChat">;
  /** The open chat's title, or null with no chat open. */
  openChatTitle: ReadonlySignal<string | null>;
  sampling: SamplingModel;
  loadedModel: Pick<
    LoadedModel,
    "loadedModelName" | "loadedModelRef" | "loadedModelMetadata" | "detectedModelFamily"
  >;
  templates: Pick<
    ChatTemplateState,
    | "chatTemplateProfiles"
    | "templateError"
    | "externalTemplateChanged"
    | "runningChatTemplate"
    | "templateRestartNeeded"
  >;
  koboldStatus: ReadonlySignal<KoboldStatus>;
  koboldCppPath: ReadonlySignal<string>;
  koboldInspection: ReadonlySignal<KoboldInspection | null>;
  checkKoboldExecutable: (path: string, showError: boolean) => Promise<KoboldInspection | null>;
  validateChatAdapterFile: (adapterPath: string) => Promise<string>;
  showMessage: (text: string, options: { title: string; kind: "info" | "error" }) => Promise<void>;
  /** Runs the change and saves all state at once. */
  commitAndSave: (change: () => void) => Promise<void>;
  openHelp: (section: string) => void;
}

export type AiConfig = ReturnType<typeof createAiConfig>;

export function createAiConfig(deps: AiConfigDeps) {
  const { sampling, loadedModel, templates } = deps;
  const contextAtOpen = signal(DEFAULT_CONTEXT_TOKENS);
  const templateScopeKey = signal(presetScopeKey("roleplay"));
  const templateDraft = signal<ChatTemplateOptions>({ ...DEFAULT_CHAT_TEMPLATE });
  const templateDrafts = signal<TemplateEdits>(new Map());
  // Set by openAiConfig; a dialog restored at start-up prepares itself when it shows.
  let prepared = false;

  const familyPresetId = () => loadedModel.detectedModelFamily.peek().presetId ?? "roleplay";

  function selectTemplateScope(scopeKey: string) {
    batch(() => {
      const leaving = templateScopeKey.peek();
      if (leaving !== "") {
        templateDrafts.value = withCurrentDraft(
          templateDrafts.peek(),
          leaving,
          templateDraft.peek(),
        );
      }
      templateScopeKey.value = scopeKey;
      const kept = templateDrafts.peek().get(scopeKey);
      const profiles = templates.chatTemplateProfiles.peek();
      if (kept) templateDraft.value = normalizeChatTemplate(kept);
      else if (scopeKey.startsWith("model:")) {
        // A model without a choice of its own starts from its preset's.
        templateDraft.value = resolveChatTemplate(profiles, scopeKey.slice(6), familyPresetId());
      } else {
        const id = scopeKey.slice("preset:".length);
        templateDraft.value = normalizeChatTemplate(
          Object.hasOwn(profiles.presets, id) ? profiles.presets[id] : undefined,
        );
      }
    });
  }

  function prepareTemplateSection() {
    prepared = true;
    batch(() => {
      contextAtOpen.value = sampling.aiParams.peek().context_tokens;
      templateDrafts.value = new Map();
      templateScopeKey.value = "";
      const firstScope =
        modelScopeKey(loadedModel.loadedModelRef.peek()) ?? presetScopeKey(familyPresetId());
      selectTemplateScope(firstScope);
    });
  }

  function openAiConfig() {
    const chat = deps.chats.openChat.peek();
    if (chat) sampling.loadChatParams(chat);
    prepareTemplateSection();
    const path = deps.koboldCppPath.peek();
    if (path.trim() !== "" && deps.koboldInspection.peek() === null) {
      void deps.checkKoboldExecutable(path, false);
    }
    deps.aiConfigOpen.value = true;
  }

  // Shown by the restored view state: the template section starts from the stored choices.
  const stopPreparingRestored = effect(() => {
    const open = deps.aiConfigOpen.value;
    if (!open) prepared = false;
    else if (!prepared) untracked(prepareTemplateSection);
  });

  async function storeTemplateEdits(): Promise<boolean> {
    const language = deps.language.peek();
    const modelRef = loadedModel.loadedModelRef.peek();
    const before = resolveChatTemplate(
      templates.chatTemplateProfiles.peek(),
      modelRef,
      familyPresetId(),
    );
    const edits = withCurrentDraft(
      templateDrafts.peek(),
      templateScopeKey.peek(),
      templateDraft.peek(),
    );
    try {
      const profiles = await applyTemplateEdits(templates.chatTemplateProfiles.peek(), edits, {
        language,
        inspection: deps.koboldInspection.peek(),
        validateChatAdapterFile: deps.validateChatAdapterFile,
      });
      const after = resolveChatTemplate(profiles, modelRef, familyPresetId());
      batch(() => {
        templates.chatTemplateProfiles.value = profiles;
        templateDrafts.value = new Map();
        const changed = before.mode !== after.mode || before.adapterPath !== after.adapterPath;
        if (
          deps.koboldStatus.peek() === "ready" &&
          templates.runningChatTemplate.peek() === null &&
          changed
        ) {
          templates.externalTemplateChanged.value = true;
        }
        templates.templateError.value = "";
      });
      return true;
    } catch (error) {
      const text = errorText(error);
      templates.templateError.value = text;
      await deps.showMessage(text, { title: chatTemplateStrings(language).title, kind: "error" });
      return false;
    }
  }

  function storeParams(): { contextChanged: boolean } {
    const family = loadedModel.detectedModelFamily.peek();
    const mode = sampling.aiProfileModeDraft.peek();
    const current = sampling.aiParams.peek();
    const params =
      mode === "automatic" && family.presetId !== null
        ? normalizeAiParams(layPresetOver(current, presetById(family.presetId)))
        : normalizeAiParams(current);
    const chat = deps.chats.openChat.peek();
    batch(() => {
      sampling.aiParams.value = params;
      if (!chat) return;
      deps.chats.updateChat(chat.id, (copy) => {
        copy.aiParams = { ...params };
        copy.aiProfileMode = mode;
        copy.aiProfileModelKey =
          mode === "automatic" ? profileModelKey(family, loadedModel.loadedModelName.peek()) : "";
      });
      sampling.paramsChatId.value = chat.id;
    });
    return { contextChanged: params.context_tokens !== contextAtOpen.peek() };
  }

  /** Save and close; a refused template keeps the dialog open with the reason shown. */
  async function saveAiConfig(): Promise<boolean> {
    if (!(await storeTemplateEdits())) return false;
    const { contextChanged } = storeParams();
    const saving = deps.commitAndSave(() => {
      deps.aiConfigOpen.value = false;
    });
    const language = deps.language.peek();
    if (contextChanged && deps.koboldStatus.peek() === "ready") {
      const ui = pick(BASE_STRINGS, language);
      void deps.showMessage(ui.contextRestartHint, { title: ui.aiConf, kind: "info" });
    }
    if (templates.templateRestartNeeded.peek()) {
      const strings = chatTemplateStrings(language);
      void deps.showMessage(strings.restart, { title: strings.title, kind: "info" });
    }
    await saving;
    return true;
  }

  function setTemplateMode(mode: ChatTemplateOptions["mode"]) {
    const draft = templateDraft.peek();
    templateDraft.value = { mode, adapterPath: mode === "manual" ? draft.adapterPath : "" };
  }

  function setAdapterPath(adapterPath: string) {
    templateDraft.value = { mode: "manual", adapterPath };
  }

  const escapeHandler: OverlayEscapeHandler = {
    isOpen: () => deps.aiConfigOpen.peek(),
    onEscape: () => void saveAiConfig(),
  };

  return {
    aiConfigOpen: deps.aiConfigOpen,
    contextAtOpen,
    templateScopeKey,
    templateDraft,
    templateDrafts,
    openAiConfig,
    selectTemplateScope,
    saveAiConfig,
    setTemplateMode,
    setAdapterPath,
    openAiConfigHelp: () => {
      deps.openHelp(AI_CONFIG_HELP_SECTION);
    },
    escapeHandler,
    dispose: stopPreparingRestored,
  };
}
