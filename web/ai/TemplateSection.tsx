import { pick } from "../shell/languages";
import type { KoboldStatus } from "./ai-activity";
import type { AiConfig } from "./ai-config";
import type { ChatTemplateState } from "./chat-template-state";
import { chatTemplateStrings, type ChatTemplateStrings } from "./chat-template-strings";
import type { ChatTemplateMode, ChatTemplateOptions } from "./chat-templates";
import type { GgufMetadata } from "./gguf-metadata";
import type { KoboldInspection } from "./kobold-records";
import { lastPathComponent } from "./loaded-model";
import { START_PRESETS } from "./start-presets";
import { START_PROFILE_STRINGS } from "./start-profile-strings";
import { modelScopeKey, presetScopeKey } from "./template-edits";

export interface TemplateSectionSources {
  language: string;
  config: Pick<
    AiConfig,
    | "templateScopeKey"
    | "templateDraft"
    | "selectTemplateScope"
    | "setTemplateMode"
    | "setAdapterPath"
  >;
  templates: Pick<
    ChatTemplateState,
    "templateError" | "templateRestartNeeded" | "runningChatTemplate" | "pickChatAdapterFile"
  >;
  loadedModelRef: string;
  loadedModelName: string;
  loadedModelMetadata: GgufMetadata;
  koboldStatus: KoboldStatus;
  koboldInspection: KoboldInspection | null;
}

const MODES: readonly ChatTemplateMode[] = ["auto", "jinja", "manual"];

function AdapterChoice(props: {
  strings: ChatTemplateStrings;
  draft: ChatTemplateOptions;
  inspection: KoboldInspection | null;
  onChange: (path: string) => void;
  onPickOwn: () => void;
}) {
  const { strings, draft, inspection } = props;
  const available = inspection?.available_adapters ?? [];
  const ownPath = draft.adapterPath !== "" && !available.includes(draft.adapterPath);
  return (
    <div class="setting-group">
      <label class="setting-label" for="chat_template_adapter">
        {strings.adapter}
      </label>
      <div class="template-adapter-row">
        <select
          id="chat_template_adapter"
          class="settings-select"
          value={draft.adapterPath}
          onChange={(event) => {
            props.onChange(event.currentTarget.value);
          }}
        >
          <option value="">{strings.noAdapter}</option>
          {ownPath && <option value={draft.adapterPath}>{draft.adapterPath}</option>}
          {available.map((path) => (
            <option key={path} value={path}>
              {lastPathComponent(path)}
            </option>
          ))}
        </select>
        <button type="button" class="settings-btn" onClick={props.onPickOwn}>
          {strings.ownAdapter}
        </button>
      </div>
      {inspection && !inspection.capabilities.chat_completions_adapter && (
        <p class="template-warning">{strings.unavailable}</p>
      )}
    </div>
  );
}

function JinjaNotes(props: { strings: ChatTemplateStrings; sources: TemplateSectionSources }) {
  const { strings, sources } = props;
  const inspection = sources.koboldInspection;
  return (
    <>
      {inspection && !inspection.capabilities.jinja && (
        <p class="template-warning">{strings.unavailable}</p>
      )}
      {sources.loadedModelRef === "" ? (
        <p class="muted small">{strings.noModel}</p>
      ) : (
        !sources.loadedModelMetadata.chat_template_present && (
          <p class="template-warning">{strings.noTemplate}</p>
        )
      )}
    </>
  );
}

function TemplateNotes(props: { strings: ChatTemplateStrings; sources: TemplateSectionSources }) {
  const { strings, sources } = props;
  const draft = sources.config.templateDraft.value;
  const error = sources.templates.templateError.value;
  return (
    <>
      {sources.koboldInspection === null && <p class="muted small">{strings.noExecutable}</p>}
      <p class="small">
        {strings.settings}: {strings[draft.mode]}
        {draft.mode === "manual" && ` · ${draft.adapterPath || strings.noAdapter}`}
      </p>
      {sources.templates.templateRestartNeeded.value && (
        <p class="template-warning">{strings.restart}</p>
      )}
      {sources.koboldStatus === "ready" && (
        <p class="muted small">
          {sources.templates.runningChatTemplate.value ? strings.unverified : strings.external}
        </p>
      )}
      {error !== "" && <p class="template-warning">{error}</p>}
    </>
  );
}

/** The chat template of one scope: a preset, or the loaded model file. */
export function TemplateSection({ sources }: { sources: TemplateSectionSources }) {
  const strings = chatTemplateStrings(sources.language);
  const presetNames = pick(START_PROFILE_STRINGS, sources.language).presets;
  const { config } = sources;
  const draft = config.templateDraft.value;
  const modelScope = modelScopeKey(sources.loadedModelRef);
  const pickOwnAdapter = async () => {
    const chosen = await sources.templates.pickChatAdapterFile();
    if (chosen) config.setAdapterPath(chosen.adapterPath);
  };
  return (
    <details class="ai-config-section template-section">
      <summary>{strings.title}</summary>
      <p class="muted small">{strings.hint}</p>
      <div class="two-columns">
        <div class="setting-group">
          <label class="setting-label" for="chat_template_scope">
            {strings.profile}
          </label>
          <select
            id="chat_template_scope"
            class="settings-select"
            value={config.templateScopeKey.value}
            onChange={(event) => {
              config.selectTemplateScope(event.currentTarget.value);
            }}
          >
            {modelScope && (
              <option value={modelScope}>
                {strings.model}: {sources.loadedModelName}
              </option>
            )}
            {START_PRESETS.map((preset) => (
              <option key={preset.id} value={presetScopeKey(preset.id)}>
                {presetNames[preset.id].name}
              </option>
            ))}
          </select>
        </div>
        <div class="setting-group">
          <label class="setting-label" for="chat_template_mode">
            {strings.mode}
          </label>
          <select
            id="chat_template_mode"
            class="settings-select"
            value={draft.mode}
            onChange={(event) => {
              config.setTemplateMode(event.currentTarget.value as ChatTemplateMode);
            }}
          >
            {MODES.map((mode) => (
              <option key={mode} value={mode}>
                {strings[mode]}
              </option>
            ))}
          </select>
        </div>
      </div>
      {draft.mode === "manual" && (
        <AdapterChoice
          strings={strings}
          draft={draft}
          inspection={sources.koboldInspection}
          onChange={config.setAdapterPath}
          onPickOwn={() => void pickOwnAdapter()}
        />
      )}
      {draft.mode === "jinja" && <JinjaNotes strings={strings} sources={sources} />}
      <TemplateNotes strings={strings} sources={sources} />
    </details>
  );
}
