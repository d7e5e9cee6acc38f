// The settings dialog: what the page, the tool bar and the composer's menu use.

export {
  createSettingsDialog,
  type SettingsDialogDeps,
  type SettingsDialogModel,
} from "./settings-dialog-model";
export {
  isSettingsSectionId,
  SETTINGS_NAV_STRINGS,
  SETTINGS_SECTION_ICONS,
  SETTINGS_SECTIONS,
  type SettingsNavStrings,
  type SettingsSectionId,
} from "./settings-sections";
export type { SettingsActions, SettingsParts, SettingsSources } from "./settings-sources";
