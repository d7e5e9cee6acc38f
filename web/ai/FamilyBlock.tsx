import { pick } from "../shell/languages";
import type { ModelFamily } from "./model-family";
import { modelFamilyLabel, modelFamilyLabels } from "./model-family-labels";
import { modelFamilyStrings } from "./model-family-strings";
import type { AiProfileMode } from "./preset-rules";
import { START_PROFILE_STRINGS } from "./start-profile-strings";

/** The detected family with its preset and the switch between automatic and manual values. */
export function FamilyBlock(props: {
  language: string;
  family: ModelFamily;
  mode: AiProfileMode;
  onManual: () => void;
  onAutomatic: () => void;
}) {
  const { family, language } = props;
  if (family.series === "") return null;
  const strings = modelFamilyStrings(language);
  const labels = modelFamilyLabels(language);
  const automatic = props.mode === "automatic";
  const presetName =
    family.presetId === null
      ? strings.familyOnly
      : pick(START_PROFILE_STRINGS, language).presets[family.presetId].name;
  const source = family.source === "metadata" ? labels.sourceMetadata : labels.sourceFilename;
  return (
    <section class={`ai-config-section family-block${automatic ? " is-automatic" : ""}`}>
      <p>
        🧬 {labels.familyLabel}: {modelFamilyLabel(family, language)}
      </p>
      <p class="muted small">
        {source} · {presetName}
      </p>
      <p class="small">{automatic ? strings.automaticHint : strings.manualHint}</p>
      {automatic ? (
        <button type="button" class="settings-btn active" onClick={props.onManual}>
          ✓ {strings.automatic}
        </button>
      ) : (
        <button type="button" class="settings-btn" onClick={props.onAutomatic}>
          {strings.enableAutomatic}
        </button>
      )}
    </section>
  );
}
