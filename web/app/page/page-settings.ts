import { computed, type ReadonlySignal } from "@preact/signals";
import type { AiModel, AiScreens } from "../../ai";
import { summaryTargetWords } from "../../story";
import type { ChatRecord } from "../../records";
import { UI_SCALE_STRINGS, type Appearance } from "../../shell/appearance";
import { languageCell, type BaseStrings } from "../../shell/i18n";
import type { DataProtection } from "../../shell/protection";
import { createSettingsDialog, SETTINGS_NAV_STRINGS, type SettingsSources } from "../settings";
import { createInterfaceSetters, type AppState } from "../state";
import { createToolbarTexts } from "../../chat";
import type { BackupButtons } from "../backup";

export interface PageSettingsDeps {
  readonly state: AppState;
  readonly appearance: Appearance;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly ai: AiModel;
  readonly aiScreens: AiScreens;
  readonly commitAndSave: (change: () => void) => Promise<void>;
  readonly applyLanguage: (code: string) => Promise<void>;
  readonly protection: DataProtection;
  readonly backup: Pick<BackupButtons, "exportEncryptedBackup" | "chooseBackupFile">;
  readonly openHelp: (sectionId: string) => void;
  /** The chat the story guideline is measured on. */
  readonly guidelineChat: ReadonlySignal<ChatRecord | null>;
}

/**
 * The settings dialog over the page's own cells: its changes travel with the page's saves.
 * The groups other features draw are empty until the view adds those it has.
 */
export function createPageSettings(deps: PageSettingsDeps): SettingsSources {
  const { state, ai, aiScreens } = deps;
  const lang = state.shell.lang;
  const setters = createInterfaceSetters(state);
  const dialog = createSettingsDialog({
    settingsOpen: state.workspaces.settingsOpen,
    commitAndSave: deps.commitAndSave,
    loadWindowsUnlockStatus: () => void deps.protection.loadWindowsUnlockStatus(),
  });
  const navStrings = languageCell(lang, SETTINGS_NAV_STRINGS);
  const storylineGuidelineWords = computed(() =>
    summaryTargetWords(state.story.storylineSettings.value.detailLevel, deps.guidelineChat.value, {
      globalParams: state.ai.aiParams.value,
      trueContextLength: ai.trueContextLength.value,
    }),
  );
  return {
    dialog,
    lang,
    uiStrings: deps.uiStrings,
    settingsNavStrings: navStrings,
    uiScaleStrings: languageCell(lang, UI_SCALE_STRINGS),
    toolbarTexts: createToolbarTexts(lang),
    appearance: deps.appearance,
    appearanceCells: state.appearance,
    layoutCells: state.layout,
    koboldCppPath: state.ai.koboldCppPath,
    modelDirectory: state.ai.modelDirectory,
    storylineSettings: state.story.storylineSettings,
    storylineGuidelineWords,
    actions: {
      openHelp: deps.openHelp,
      applyLanguage: deps.applyLanguage,
      setToolbarLayout: setters.setToolbarLayout,
      setChatControlLayout: setters.setChatControlLayout,
      exportEncryptedBackup: () => void deps.backup.exportEncryptedBackup(),
      chooseBackupFile: deps.backup.chooseBackupFile,
      pickKoboldExe: () => void aiScreens.control.pickKoboldExe(),
      pickModelDirectory: () => void aiScreens.control.pickModelDirectory(),
    },
    parts: {
      // The section's heading names the whole feature; its button in the row stays short.
      securityTitle: computed(() => deps.protection.strings.value.sectionTitle),
      // The data-protection section, the hardware panel, voice typing and the input method
      // choice are drawn with the settings' own view, which has their sources.
      security: null,
      hardwarePanel: null,
      voiceTyping: null,
      playerInput: null,
    },
  };
}
