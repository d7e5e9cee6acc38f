import { signal } from "@preact/signals";
import { createAppearance, UI_SCALE_STRINGS, type Appearance } from "../../shell/appearance";
import { createLanguageCells, languageCell, loadBaseStrings } from "../../shell/i18n";
import { isLanguage } from "../../shell/languages";
import { createAppState, createInterfaceSetters, type AppState } from "../state";
import { createToolbarTexts } from "../../chat";
import { createSettingsDialog } from "./settings-dialog-model";
import { SETTINGS_NAV_STRINGS } from "./settings-sections";
import type { SettingsSources } from "./settings-sources";

// Settings sources over a real state model, with recording stand-ins for the actions of other
// features. For the view tests and the browser harness.

export interface SettingsFixtureOptions {
  readonly state?: AppState;
  /** Defaults to applying the change and recording "commitAndSave". */
  readonly commitAndSave?: (change: () => void) => Promise<void>;
  readonly setWindowFullscreen?: (fullscreen: boolean) => Promise<unknown>;
  readonly afterRender?: (task: () => void) => void;
}

export interface SettingsFixture {
  readonly state: AppState;
  readonly appearance: Appearance;
  readonly sources: SettingsSources;
  /** Every action handed to another feature, in order. */
  readonly calls: string[];
}

export function createSettingsFixture(options: SettingsFixtureOptions = {}): SettingsFixture {
  const state = options.state ?? createAppState({ initialStatusLine: "" });
  const calls: string[] = [];
  const record = (name: string) => () => {
    calls.push(name);
  };
  const lang = state.shell.lang;
  const appearance = createAppearance({
    cells: state.appearance,
    setWindowFullscreen: options.setWindowFullscreen ?? (() => Promise.resolve()),
    isQuitting: () => state.shell.isClosing.value,
    hideProfilePreview: record("hideProfilePreview"),
    scheduleInputResize: record("scheduleInputResize"),
  });
  const commitAndSave =
    options.commitAndSave ??
    ((change: () => void) => {
      calls.push("commitAndSave");
      change();
      return Promise.resolve();
    });
  const dialog = createSettingsDialog({
    settingsOpen: state.workspaces.settingsOpen,
    commitAndSave,
    loadWindowsUnlockStatus: record("loadWindowsUnlockStatus"),
    ...(options.afterRender ? { afterRender: options.afterRender } : {}),
  });
  const setters = createInterfaceSetters(state);

  const sources: SettingsSources = {
    dialog,
    lang,
    uiStrings: createLanguageCells(lang).uiStrings,
    settingsNavStrings: languageCell(lang, SETTINGS_NAV_STRINGS),
    uiScaleStrings: languageCell(lang, UI_SCALE_STRINGS),
    toolbarTexts: createToolbarTexts(lang),
    appearance,
    appearanceCells: state.appearance,
    layoutCells: state.layout,
    koboldCppPath: state.ai.koboldCppPath,
    modelDirectory: state.ai.modelDirectory,
    storylineSettings: state.story.storylineSettings,
    storylineGuidelineWords: signal(450),
    actions: {
      openHelp: (section) => {
        calls.push(`help:${section}`);
      },
      // Applies like the page's own choice: once the language's base texts have loaded.
      applyLanguage: async (code) => {
        calls.push(`applyLanguage:${code}`);
        if (isLanguage(code) && (await loadBaseStrings(code))) lang.value = code;
      },
      setToolbarLayout: setters.setToolbarLayout,
      setChatControlLayout: setters.setChatControlLayout,
      exportEncryptedBackup: record("exportEncryptedBackup"),
      chooseBackupFile: record("chooseBackupFile"),
      pickKoboldExe: record("pickKoboldExe"),
      pickModelDirectory: record("pickModelDirectory"),
    },
    parts: {
      securityTitle: signal("Datenschutz"),
      security: null,
      hardwarePanel: null,
      voiceTyping: null,
      playerInput: null,
    },
  };
  return { state, appearance, sources, calls };
}
