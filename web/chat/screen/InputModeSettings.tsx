import type { Signal } from "@preact/signals";
import type { InputMode } from "../input-mode";
import { InputModeCards } from "./InputModeCards";
import { inputModeGuideTexts } from "./input-mode-guide-texts";
import { quoteValidationTexts } from "./quote-validation-texts";

// The player input group of the settings: the two modes, the composer hint and the quote check.

export interface InputModeSettingsProps {
  readonly language: string;
  readonly inputMode: InputMode;
  readonly setPlayerInputMode: (mode: InputMode) => void;
  readonly showPlayerInputModeHint: Signal<boolean>;
  readonly quoteValidationEnabled: Signal<boolean>;
}

export function InputModeSettings(props: InputModeSettingsProps) {
  const texts = inputModeGuideTexts(props.language);
  const quotes = quoteValidationTexts(props.language);
  return (
    <div class="input-mode-settings">
      <span class="setting-label">{texts.settingsTitle}</span>
      <InputModeCards
        language={props.language}
        current={props.inputMode}
        onChoose={props.setPlayerInputMode}
      />
      <p class="muted small">{texts.settingsHint}</p>
      <div class="checkbox-card">
        <label>
          <input
            type="checkbox"
            checked={props.showPlayerInputModeHint.value}
            onChange={(event) => {
              props.showPlayerInputModeHint.value = event.currentTarget.checked;
            }}
          />
          {texts.showComposerHint}
        </label>
        <p class="muted small">{texts.showComposerHintDescription}</p>
      </div>
      <span class="setting-label">{quotes.settingsTitle}</span>
      <div class="checkbox-card">
        <label>
          <input
            type="checkbox"
            checked={props.quoteValidationEnabled.value}
            onChange={(event) => {
              props.quoteValidationEnabled.value = event.currentTarget.checked;
            }}
          />
          {quotes.enabled}
        </label>
        <p class="muted small">{quotes.settingsHint}</p>
      </div>
    </div>
  );
}
