import type { ReadonlySignal } from "@preact/signals";
import type { SettingsDialogModel } from "./settings-dialog-model";
import {
  SETTINGS_SECTION_ICONS,
  SETTINGS_SECTIONS,
  type SettingsNavStrings,
} from "./settings-sections";

interface SettingsSectionNavProps {
  readonly dialog: SettingsDialogModel;
  readonly strings: ReadonlySignal<SettingsNavStrings>;
}

export function SettingsSectionNav({ dialog, strings }: SettingsSectionNavProps) {
  const active = dialog.activeSettingsSectionId.value;
  const texts = strings.value;
  return (
    <nav class="settings-section-nav" aria-label={texts.ariaLabel}>
      {SETTINGS_SECTIONS.map((id) => (
        <button
          key={id}
          type="button"
          class={`settings-section-button${id === active ? " active" : ""}`}
          aria-current={id === active ? "location" : undefined}
          onClick={() => {
            dialog.scrollToSettingsSection(id);
          }}
        >
          <span aria-hidden="true">{SETTINGS_SECTION_ICONS[id]}</span> {texts.sections[id]}
        </button>
      ))}
    </nav>
  );
}
