import type { InputMode } from "../input-mode";
import { InputModeCards } from "./InputModeCards";
import { inputModeTexts } from "./input-mode-texts";

// The first-start choice of the input mode. It covers the window until a mode is chosen and
// has no way out but the choice.

export function InputModeSetupScreen(props: {
  language: string;
  onChoose: (mode: InputMode) => void;
}) {
  const texts = inputModeTexts(props.language);
  return (
    <div class="modal-overlay top-modal">
      <div
        class="modal-content responsive-wide-modal player-input-mode-setup-modal"
        role="dialog"
        aria-modal="true"
        aria-labelledby="input-mode-setup-title"
      >
        <h2 id="input-mode-setup-title">{texts.setupTitle}</h2>
        <p>{texts.setupIntro}</p>
        <InputModeCards language={props.language} current={null} onChoose={props.onChoose} />
        <p class="muted small">ℹ️ {texts.appliesToAllChats}</p>
      </div>
    </div>
  );
}
