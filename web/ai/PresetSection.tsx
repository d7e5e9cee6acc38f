import { pick } from "../shell/languages";
import { presetValueSummary, publicationEvidence } from "./preset-texts";
import { START_PRESETS, type StartPresetId } from "./start-presets";
import { START_PROFILE_STRINGS } from "./start-profile-strings";

/** The start preset cards; a click lays the preset over the values and switches to manual. */
export function PresetSection(props: {
  language: string;
  activePresetId: StartPresetId | null;
  onChoose: (id: StartPresetId) => void;
}) {
  const strings = pick(START_PROFILE_STRINGS, props.language);
  const active = props.activePresetId;
  return (
    <section class="ai-config-section">
      <h3>{strings.presetsTitle}</h3>
      <p class="muted small">{strings.presetsHint}</p>
      <div class="preset-grid">
        {START_PRESETS.map((preset) => {
          const texts = strings.presets[preset.id];
          const summary = presetValueSummary(preset.values, props.language);
          const evidence = publicationEvidence(preset.id, props.language);
          const isActive = preset.id === active;
          return (
            <button
              key={preset.id}
              type="button"
              class={`preset-card${isActive ? " active" : ""}`}
              aria-pressed={isActive}
              onClick={() => {
                props.onChoose(preset.id);
              }}
            >
              <span class="preset-card-head">
                <span aria-hidden="true">{preset.icon}</span>
                <strong>{texts.name}</strong>
                <span class={`preset-basis is-${preset.basis}`}>
                  {preset.basis === "vendor" ? strings.vendorBasis : strings.zantoBasis}
                </span>
              </span>
              <span class="preset-summary">{texts.summary}</span>
              <span class="preset-values">{summary}</span>
              <span class="preset-evidence">{evidence}</span>
              <span class="info-tip-text" role="tooltip">
                <strong>{texts.name}</strong>
                <span>{texts.note}</span>
                <span>{evidence}</span>
                <span>{summary}</span>
              </span>
            </button>
          );
        })}
      </div>
      <p>
        {strings.currentPreset}:{" "}
        <strong>{active === null ? strings.adjusted : strings.presets[active].name}</strong>
      </p>
    </section>
  );
}
