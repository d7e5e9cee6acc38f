import type { AiTaskSlot } from "../../ai";
import { AiTaskProgress } from "../../ai/workspaces";
import { fillPlaceholders, type BaseStrings } from "../../shell/i18n";
import { UI_LANGUAGES } from "../../shell/languages";
import {
  promptLanguageName,
  TRANSLATION_INPUT_MAX_CHARS,
  type ImagePromptTools,
} from "./image-prompt-tools";

export interface PromptTranslatorLayerProps {
  prompts: ImagePromptTools;
  ui: BaseStrings;
  language: string;
  slot: AiTaskSlot;
  koboldReady: boolean;
  spellcheck: boolean;
  openWaitingGames: () => void;
}

function languageFlag(language: string): string {
  return language in UI_LANGUAGES ? UI_LANGUAGES[language as keyof typeof UI_LANGUAGES].flag : "";
}

/** Over the picture dialog: a description in the user's language becomes the English prompt. */
export function PromptTranslatorLayer(props: PromptTranslatorLayerProps) {
  const { prompts, ui, language } = props;
  if (!prompts.imagePromptTranslatorOpen.value) return null;
  const translating = prompts.isTranslatingImagePrompt.value;
  const description = prompts.promptTranslationInput.value;
  const languageName = promptLanguageName(language);
  const error = prompts.promptTranslatorError.value;
  return (
    <div class="modal-overlay nested-modal prompt-translator-layer">
      <div
        class="modal-content prompt-translator-modal prompt-translator"
        role="dialog"
        aria-modal="true"
      >
        <div class="menu-title-row prompt-translator-head">
          <h2>{ui.translatePromptTitle}</h2>
          <span class="language-badge prompt-translator-badge">
            {`${languageFlag(language)} ${languageName} → English`.trim()}
          </span>
        </div>
        <p class="muted">{ui.translatePromptDesc}</p>
        <AiTaskProgress
          slot={props.slot}
          kinds={["image-prompt-translation"]}
          language={language}
          onPlay={props.openWaitingGames}
        />
        {!props.koboldReady && (
          <p class="notice warning prompt-translator-warning">{ui.errNoModel}</p>
        )}
        <label class="setting-group prompt-translator-field">
          <span class="setting-label">
            {fillPlaceholders(ui.translatePromptLabel, { language: languageName })}
          </span>
          <textarea
            class="edit-textarea short-textarea"
            maxLength={TRANSLATION_INPUT_MAX_CHARS}
            placeholder={ui.translatePromptPlaceholder}
            lang={language}
            spellcheck={props.spellcheck}
            value={description}
            onInput={(event) => {
              prompts.promptTranslationInput.value = event.currentTarget.value;
              prompts.promptTranslatorError.value = "";
            }}
          />
          <span class="muted small prompt-translator-count">
            {description.length} / {TRANSLATION_INPUT_MAX_CHARS}
          </span>
        </label>
        {error !== "" && (
          <p class="notice error image-error" role="alert">
            {error}
          </p>
        )}
        <div class="dialog-actions">
          <button
            type="button"
            class="settings-btn"
            disabled={translating}
            onClick={prompts.closePromptTranslator}
          >
            {ui.cancel}
          </button>
          <button
            type="button"
            class="btn-send"
            disabled={translating || description.trim() === ""}
            onClick={() => void prompts.translateImagePrompt()}
          >
            {translating ? ui.translatingPrompt : ui.translatePromptAction}
          </button>
        </div>
      </div>
    </div>
  );
}
