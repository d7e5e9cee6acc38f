import {
  uiScaleStatusLine,
  chatFontOr,
  FONT_CHOICES,
  normalizeAccentColor,
  UI_SCALE_MODES,
} from "../../shell/appearance";
import type { SettingsSources } from "./settings-sources";
import { SettingsGroup } from "./SettingsGroup";

export function AppearanceGroups({ sources }: { readonly sources: SettingsSources }) {
  const { appearance, appearanceCells: cells } = sources;
  const ui = sources.uiStrings.value;
  const scale = sources.uiScaleStrings.value;
  const fullscreen = cells.isFullscreen.value;
  return (
    <>
      <SettingsGroup section="settings-section-appearance">
        <h3 class="settings-heading">{ui.setAppearance}</h3>
        <button type="button" class="settings-btn" onClick={appearance.toggleLightMode}>
          {cells.isLightMode.value ? ui.darkMode : ui.lightMode}
        </button>
      </SettingsGroup>
      <SettingsGroup wide extraClass="framed accent-framed">
        <label for="setting_ui_scale">{scale.title}</label>
        <select
          id="setting_ui_scale"
          class="settings-select"
          value={cells.uiScaleMode.value}
          onChange={(event) => {
            appearance.setUiScale(event.currentTarget.value);
          }}
        >
          {UI_SCALE_MODES.map((mode) => (
            <option key={mode} value={mode}>
              {scale.modes[mode]}
            </option>
          ))}
        </select>
        <p class="muted small">{scale.hint}</p>
        <p class="small ui-scale-status">
          {uiScaleStatusLine(scale, {
            density: appearance.uiDensity.value,
            width: cells.viewportWidth.value,
            height: cells.viewportHeight.value,
            scale: cells.systemScale.value,
          })}
        </p>
      </SettingsGroup>
      <SettingsGroup>
        <label for="setting_accent">{ui.setAccent}</label>
        <div class="accent-picker">
          <input
            id="setting_accent"
            type="color"
            value={cells.accentColor.value}
            onInput={(event) => {
              cells.accentColor.value = normalizeAccentColor(
                event.currentTarget.value,
                cells.accentColor.peek(),
              );
            }}
          />
          <code class="accent-value">{cells.accentColor.value}</code>
        </div>
      </SettingsGroup>
      <SettingsGroup>
        <label for="setting_font">{ui.setFont}</label>
        <select
          id="setting_font"
          class="settings-select"
          style={{ fontFamily: cells.chatFont.value }}
          value={cells.chatFont.value}
          onChange={(event) => {
            cells.chatFont.value = chatFontOr(event.currentTarget.value, cells.chatFont.peek());
          }}
        >
          {FONT_CHOICES.map((font) => (
            <option key={font.value} value={font.value} style={{ fontFamily: font.value }}>
              {font.name}
            </option>
          ))}
        </select>
      </SettingsGroup>
      <SettingsGroup>
        <span class="setting-label">{ui.setWindow}</span>
        <button
          type="button"
          class="settings-btn"
          title="Alt + Enter"
          disabled={cells.fullscreenSwitching.value}
          onClick={() => {
            void appearance.toggleFullscreen();
          }}
        >
          {fullscreen ? ui.setFullscreen : ui.setWindowed}
        </button>
        <p class="muted small">⌨ Alt + Enter</p>
      </SettingsGroup>
    </>
  );
}
