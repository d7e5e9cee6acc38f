import type { ResponseDisplayMode } from "../../ai";
import { LANGUAGE_CODES, UI_LANGUAGES } from "../../shell/languages";
import type { SettingsSources } from "./settings-sources";
import { SettingsGroup } from "./SettingsGroup";

const RESPONSE_DISPLAY_MODES = [
  "live",
  "complete",
] as const satisfies readonly ResponseDisplayMode[];

export function InputGroups({ sources }: { readonly sources: SettingsSources }) {
  const { lang, layoutCells, actions, parts } = sources;
  const ui = sources.uiStrings.value;
  const spellcheck = layoutCells.spellcheckEnabled;
  const responseDisplay = layoutCells.responseDisplayMode;
  const displayLabels = { live: ui.responseDisplayLive, complete: ui.responseDisplayComplete };
  return (
    <>
      <SettingsGroup section="settings-section-input">
        <label for="setting_language">{ui.setLang}</label>
        <select
          id="setting_language"
          class="settings-select"
          value={lang.value}
          onChange={(event) => {
            const select = event.currentTarget;
            // The select shows the interface language again once the choice has applied, or
            // did not because the language's texts did not load.
            void actions.applyLanguage(select.value).then(() => {
              select.value = lang.peek();
            });
          }}
        >
          {LANGUAGE_CODES.map((code) => (
            <option key={code} value={code}>
              {UI_LANGUAGES[code].flag} {UI_LANGUAGES[code].name}
            </option>
          ))}
        </select>
      </SettingsGroup>
      <SettingsGroup>
        <span class="setting-label">{ui.setSpellcheck}</span>
        <div class="checkbox-card">
          <label>
            <input
              id="spellcheck_enabled"
              type="checkbox"
              checked={spellcheck.value}
              onChange={(event) => {
                spellcheck.value = event.currentTarget.checked;
              }}
            />
            {ui.spellcheckEnable}
          </label>
        </div>
        <p class="muted small">{ui.spellcheckHint}</p>
      </SettingsGroup>
      {parts.voiceTyping && <SettingsGroup wide>{parts.voiceTyping}</SettingsGroup>}
      <SettingsGroup>
        <label for="response_display_mode">{ui.responseDisplayLabel}</label>
        <select
          id="response_display_mode"
          class="settings-select"
          value={responseDisplay.value}
          onChange={(event) => {
            const mode = RESPONSE_DISPLAY_MODES.find((m) => m === event.currentTarget.value);
            if (mode) responseDisplay.value = mode;
          }}
        >
          {RESPONSE_DISPLAY_MODES.map((mode) => (
            <option key={mode} value={mode}>
              {displayLabels[mode]}
            </option>
          ))}
        </select>
        <p class="muted small">{ui.responseDisplayHint}</p>
      </SettingsGroup>
      {parts.playerInput && <SettingsGroup wide>{parts.playerInput}</SettingsGroup>}
    </>
  );
}
