import { AppearanceGroups } from "./AppearanceGroups";
import { BackupGroup } from "./BackupGroup";
import { InputGroups } from "./InputGroups";
import { SecurityGroup } from "./SecurityGroup";
import { SettingsSectionNav } from "./SettingsSectionNav";
import type { SettingsSources } from "./settings-sources";
import { StorylineGroup } from "./StorylineGroup";
import { TextAiGroups } from "./TextAiGroups";
import { ToolbarGroups } from "./ToolbarGroups";
import "./settings.css";

const HELP_SECTION = "section-7";

/** The application-wide settings in one window; clicking outside it does nothing. */
export function SettingsDialog(sources: SettingsSources) {
  const { dialog, uiStrings, actions } = sources;
  if (!dialog.settingsOpen.value) return null;
  const ui = uiStrings.value;
  return (
    <div class="modal-overlay">
      <div
        class="modal-content settings-modal fixed-action-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="settings_title"
      >
        <div class="menu-title-row settings-header dialog-topbar">
          <h2 id="settings_title">{ui.setApp}</h2>
          <div class="dialog-header-actions">
            <button
              type="button"
              class="context-help-button"
              onClick={() => {
                actions.openHelp(HELP_SECTION);
              }}
            >
              {ui.helpTopic}
            </button>
            <button
              type="button"
              class="btn-send dialog-save-close"
              onClick={() => {
                void dialog.closeSettings();
              }}
            >
              {ui.saveClose}
            </button>
          </div>
        </div>
        <SettingsSectionNav dialog={dialog} strings={sources.settingsNavStrings} />
        <div
          class="settings-modal-body dialog-scroll-body"
          ref={dialog.settingsBody}
          onScroll={dialog.trackSettingsSection}
        >
          <SecurityGroup title={sources.parts.securityTitle} content={sources.parts.security} />
          <BackupGroup sources={sources} />
          <TextAiGroups sources={sources} />
          <InputGroups sources={sources} />
          <StorylineGroup sources={sources} />
          <ToolbarGroups sources={sources} />
          <AppearanceGroups sources={sources} />
        </div>
      </div>
    </div>
  );
}
