import "./ai-config.css";
import type { ReadonlySignal } from "@preact/signals";
import { pick } from "../shell/languages";
import { BASE_STRINGS } from "../shell/i18n";
import type { KoboldStatus } from "./ai-activity";
import type { AiConfig } from "./ai-config";
import type { ChatTemplateState } from "./chat-template-state";
import { ContextWindowField } from "./ContextWindowField";
import { FamilyBlock } from "./FamilyBlock";
import type { KoboldInspection } from "./kobold-records";
import type { LoadedModel } from "./loaded-model";
import { PresetSection } from "./PresetSection";
import { AdvancedSamplingFields, BasicSamplingFields } from "./SamplingFields";
import type { SamplingModel } from "./sampling-model";
import { TemplateSection } from "./TemplateSection";

export interface AiConfigSources {
  language: ReadonlySignal<string>;
  config: AiConfig;
  sampling: SamplingModel;
  loadedModel: Pick<
    LoadedModel,
    "loadedModelName" | "loadedModelRef" | "loadedModelMetadata" | "detectedModelFamily"
  >;
  templates: ChatTemplateState;
  openChatTitle: ReadonlySignal<string | null>;
  koboldStatus: ReadonlySignal<KoboldStatus>;
  trueContextLength: ReadonlySignal<number>;
  koboldInspection: ReadonlySignal<KoboldInspection | null>;
}

/** The AI configuration workspace; only its save-and-close writes the chat and the templates. */
export function AiConfigDialog({ sources }: { sources: AiConfigSources }) {
  const { config, sampling, loadedModel } = sources;
  if (!config.aiConfigOpen.value) return null;
  const language = sources.language.value;
  const ui = pick(BASE_STRINGS, language);
  const markManual = sampling.markParamsManual;
  return (
    <div class="modal-overlay">
      <div
        class="modal-content responsive-wide-modal fixed-action-dialog ai-config-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="ai_config_title"
      >
        <div class="dialog-topbar menu-title-row">
          <h2 id="ai_config_title">{ui.aiConf}</h2>
          <div class="dialog-header-actions">
            <button type="button" class="context-help-button" onClick={config.openAiConfigHelp}>
              {ui.helpTopic}
            </button>
            <button
              type="button"
              class="btn-send dialog-save-close"
              onClick={() => void config.saveAiConfig()}
            >
              {ui.saveClose}
            </button>
          </div>
        </div>
        <div class="dialog-scroll-body">
          <p class="ai-config-chat-line">
            <strong>{sources.openChatTitle.value ?? ui.newChatDefault}</strong> ·{" "}
            {ui.contextParamHint}
          </p>
          <PresetSection
            language={language}
            activePresetId={sampling.activePresetId.value}
            onChoose={sampling.choosePreset}
          />
          <FamilyBlock
            language={language}
            family={loadedModel.detectedModelFamily.value}
            mode={sampling.aiProfileModeDraft.value}
            onManual={markManual}
            onAutomatic={sampling.enableAutomaticProfile}
          />
          <BasicSamplingFields
            language={language}
            aiParams={sampling.aiParams}
            onManualInput={markManual}
          />
          <ContextWindowField
            language={language}
            aiParams={sampling.aiParams}
            trueContextLength={sources.trueContextLength.value}
          />
          <AdvancedSamplingFields
            language={language}
            aiParams={sampling.aiParams}
            onManualInput={markManual}
          />
          <TemplateSection
            sources={{
              language,
              config,
              templates: sources.templates,
              loadedModelRef: loadedModel.loadedModelRef.value,
              loadedModelName: loadedModel.loadedModelName.value,
              loadedModelMetadata: loadedModel.loadedModelMetadata.value,
              koboldStatus: sources.koboldStatus.value,
              koboldInspection: sources.koboldInspection.value,
            }}
          />
        </div>
      </div>
    </div>
  );
}
