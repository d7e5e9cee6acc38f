import { LANGUAGE_CODES, UI_LANGUAGES, type Language } from "../languages";
import "./language-picker.css";

interface LanguagePickerProps {
  /**
   * Called with the chosen code; the picker has no other way out. It stays until the choice
   * has applied, which waits for the language's texts.
   */
  readonly onChoose: (code: Language) => Promise<void>;
}

/** The first-start choice of the interface language; its own lines read the same in every language. */
export function LanguagePicker({ onChoose }: LanguagePickerProps) {
  return (
    <div class="modal-overlay top-modal">
      <div
        class="modal-content language-modal language-picker"
        role="dialog"
        aria-modal="true"
        aria-labelledby="language_picker_title"
      >
        <h2 id="language_picker_title">ZANTO</h2>
        <p>Select your Language</p>
        <div class="language-picker-options">
          {LANGUAGE_CODES.map((code) => (
            <button
              key={code}
              type="button"
              class="language-picker-option"
              lang={code}
              onClick={() => {
                void onChoose(code);
              }}
            >
              <span class="language-picker-flag" aria-hidden="true">
                {UI_LANGUAGES[code].flag}
              </span>{" "}
              {UI_LANGUAGES[code].name}
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}
