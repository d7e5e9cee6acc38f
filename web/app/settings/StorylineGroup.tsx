import type { DetailLevel, StorylineSettings } from "../../records";
import { pick } from "../../shell/languages";
import { STORYLINE_SETTINGS_STRINGS, storylineGuidelineLabel } from "../../story/workspaces";
import type { SettingsSources } from "./settings-sources";
import { SettingsGroup } from "./SettingsGroup";

const INTERVALS = [
  12, 20, 30,
] as const satisfies readonly StorylineSettings["updateEveryMessages"][];
const DETAIL_LEVELS = ["compact", "balanced", "detailed"] as const satisfies readonly DetailLevel[];

/** The installation-wide story-so-far switches; while it is off the rest cannot be changed. */
export function StorylineGroup({ sources }: { readonly sources: SettingsSources }) {
  const settings = sources.storylineSettings;
  const language = sources.lang.value;
  const texts = pick(STORYLINE_SETTINGS_STRINGS, language);
  const current = settings.value;
  const update = (change: Partial<StorylineSettings>) => {
    settings.value = { ...settings.peek(), ...change };
  };
  const off = !current.enabled;
  return (
    <SettingsGroup section="settings-section-storyline" wide framed>
      <h3 class="settings-heading">📜 {texts.settingsTitle}</h3>
      <label class="settings-check">
        <input
          id="storyline_enabled"
          type="checkbox"
          checked={current.enabled}
          onChange={(event) => {
            update({ enabled: event.currentTarget.checked });
          }}
        />
        {texts.enabled}
      </label>
      <p class="muted small">{texts.settingsHint}</p>
      <div class={`two-columns storyline-settings-grid${off ? " dimmed" : ""}`}>
        <div class="setting-group">
          <label for="storyline_interval">{texts.interval}</label>
          <select
            id="storyline_interval"
            class="settings-select"
            disabled={off}
            value={String(current.updateEveryMessages)}
            onChange={(event) => {
              const interval = INTERVALS.find((n) => String(n) === event.currentTarget.value);
              if (interval) update({ updateEveryMessages: interval });
            }}
          >
            {INTERVALS.map((interval) => (
              <option key={interval} value={String(interval)}>
                {interval}
              </option>
            ))}
          </select>
          <p class="muted small">{texts.intervalHint}</p>
        </div>
        <div class="setting-group">
          <label for="storyline_detail">{texts.detail}</label>
          <select
            id="storyline_detail"
            class="settings-select"
            disabled={off}
            value={current.detailLevel}
            onChange={(event) => {
              const level = DETAIL_LEVELS.find((l) => l === event.currentTarget.value);
              if (level) update({ detailLevel: level });
            }}
          >
            {DETAIL_LEVELS.map((level) => (
              <option key={level} value={level}>
                {texts[level]}
              </option>
            ))}
          </select>
          <p class="muted small">
            {storylineGuidelineLabel(sources.storylineGuidelineWords.value, language)} ·{" "}
            {texts.characterLimitHint}
          </p>
        </div>
        <label class="settings-check">
          <input
            id="storyline_verification"
            type="checkbox"
            disabled={off}
            checked={current.verificationEnabled}
            onChange={(event) => {
              update({ verificationEnabled: event.currentTarget.checked });
            }}
          />
          {texts.verification}
        </label>
        <p class="muted small">{texts.verificationHint}</p>
      </div>
    </SettingsGroup>
  );
}
