import type { ReadonlySignal } from "@preact/signals";
import type { SettingsSources } from "./settings-sources";
import { SettingsGroup } from "./SettingsGroup";

interface LocationCardProps {
  readonly label: string;
  readonly path: ReadonlySignal<string>;
  readonly notSet: string;
  readonly selectLabel: string;
  readonly changeLabel: string;
  readonly onPick: () => void;
}

function LocationCard({
  label,
  path,
  notSet,
  selectLabel,
  changeLabel,
  onPick,
}: LocationCardProps) {
  const shown = path.value || notSet;
  return (
    <div class="framed settings-location-card">
      <span class="setting-label">{label}</span>
      <span class={`settings-path${path.value ? "" : " muted"}`} title={shown}>
        {shown}
      </span>
      <button type="button" class="settings-btn" onClick={onPick}>
        {path.value ? changeLabel : selectLabel}
      </button>
    </div>
  );
}

export function TextAiGroups({ sources }: { readonly sources: SettingsSources }) {
  const ui = sources.uiStrings.value;
  const { actions } = sources;
  return (
    <SettingsGroup section="settings-section-ai" wide>
      <h3 class="settings-heading">{ui.koboldSetupTitle}</h3>
      <div class="two-columns">
        <LocationCard
          label={ui.koboldPathLabel}
          path={sources.koboldCppPath}
          notSet={ui.pathNotSet}
          selectLabel={ui.selectKoboldPath}
          changeLabel={ui.changeKoboldPath}
          onPick={actions.pickKoboldExe}
        />
        <LocationCard
          label={ui.modelDirectoryLabel}
          path={sources.modelDirectory}
          notSet={ui.pathNotSet}
          selectLabel={ui.selectModelDirectory}
          changeLabel={ui.changeModelDirectory}
          onPick={actions.pickModelDirectory}
        />
      </div>
      <p class="muted small">{ui.koboldPathHint}</p>
      {sources.parts.hardwarePanel}
    </SettingsGroup>
  );
}
