import type { ReadonlySignal, Signal } from "@preact/signals";
import { useCallback } from "preact/hooks";
import { pick } from "../languages";
import { voiceTypingLabels } from "./voice-typing-labels";
import { VOICE_TYPING_STRINGS, type VoiceTypingStrings } from "./voice-typing-strings";
import type { VoiceTypingTest } from "./voice-typing-test";
import "./voice-typing.css";

export interface VoiceTypingSettingsProps {
  readonly showButton: Signal<boolean>;
  readonly lang: ReadonlySignal<string>;
  readonly spellcheck: ReadonlySignal<boolean>;
  readonly test: VoiceTypingTest;
}

/** The input section's voice typing block: the composer's button switch and the function test. */
export function VoiceTypingSettings({
  showButton,
  lang,
  spellcheck,
  test,
}: VoiceTypingSettingsProps) {
  const texts = pick(VOICE_TYPING_STRINGS, lang.value);
  const state = test.state.value;
  const register = useCallback(
    (element: HTMLTextAreaElement | null) => {
      test.registerInput(element);
    },
    [test],
  );
  return (
    <fieldset class="voice-typing-settings">
      <legend>{voiceTypingLabels(lang.value).title}</legend>
      <div class="checkbox-card">
        <label>
          <input
            id="windows_voice_typing_button"
            type="checkbox"
            checked={showButton.value}
            onChange={(event) => {
              showButton.value = event.currentTarget.checked;
            }}
          />
          {texts.enable}
        </label>
      </div>
      <p class="muted small">{texts.hint}</p>
      <p class="voice-typing-privacy small">ℹ️ {texts.privacy}</p>
      <div class="voice-typing-test">
        <strong>{texts.testTitle}</strong>
        <p class="muted small">{texts.testHint}</p>
        <textarea
          ref={register}
          id="voice_typing_test_input"
          rows={2}
          lang={lang.value}
          spellcheck={spellcheck.value}
          placeholder={texts.placeholder}
          value={test.text.value}
          onInput={(event) => {
            test.text.value = event.currentTarget.value;
            test.onVoiceTypingTestInput();
          }}
        />
        <button
          type="button"
          class="settings-btn"
          disabled={state === "starting"}
          onClick={() => void test.testVoiceTyping()}
        >
          {texts.testButton}
        </button>
        <VoiceTypingTestStatus state={state} texts={texts} error={test.error.value} />
      </div>
    </fieldset>
  );
}

function VoiceTypingTestStatus(props: {
  readonly state: VoiceTypingTest["state"]["value"];
  readonly texts: VoiceTypingStrings;
  readonly error: string;
}) {
  const { state, texts, error } = props;
  switch (state) {
    case "starting":
      return (
        <p class="voice-typing-status" role="status" aria-live="polite">
          {texts.starting}
        </p>
      );
    case "waiting":
      return (
        <p class="voice-typing-status waiting" aria-busy="true">
          {texts.waiting}
        </p>
      );
    case "success":
      return <p class="voice-typing-status success">{texts.success}</p>;
    case "error":
      return (
        <p class="voice-typing-status error" role="alert">
          {error}
        </p>
      );
    case "idle":
      return null;
  }
}
