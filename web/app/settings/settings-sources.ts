import type { ReadonlySignal, Signal } from "@preact/signals";
import type { ComponentChildren } from "preact";
import type { StorylineSettings } from "../../records";
import type { Appearance, UiScaleStrings, AppearanceCells } from "../../shell/appearance";
import type { BaseStrings } from "../../shell/i18n";
import type { Language } from "../../shell/languages";
import type { LayoutCells, ToolbarTexts } from "../../chat";
import type { SettingsDialogModel } from "./settings-dialog-model";
import type { SettingsNavStrings } from "./settings-sections";

// What the settings dialog reads and calls. Groups that other features draw arrive as ready
// views (`SettingsParts`); their controls and texts are those features' own.

export interface SettingsParts {
  /** The data-protection texts' `sectionTitle`. */
  readonly securityTitle: ReadonlySignal<string>;
  /** The data-protection section below its heading: status, passwords, lock, Windows unlock. */
  readonly security: ComponentChildren;
  /** The hardware panel of the text AI section. */
  readonly hardwarePanel: ComponentChildren;
  /** The framed Windows voice typing group of the language and input section. */
  readonly voiceTyping: ComponentChildren;
  /** The framed player input method group with its hint and quote-check switches. */
  readonly playerInput: ComponentChildren;
}

export interface SettingsActions {
  readonly openHelp: (sectionId: string) => void;
  /** Applies the language chosen in the select once its texts have loaded. */
  readonly applyLanguage: (code: string) => Promise<void>;
  readonly setToolbarLayout: (value: unknown) => void;
  readonly setChatControlLayout: (value: unknown) => void;
  readonly exportEncryptedBackup: () => void;
  readonly chooseBackupFile: () => void;
  readonly pickKoboldExe: () => void;
  readonly pickModelDirectory: () => void;
}

export interface SettingsSources {
  readonly dialog: SettingsDialogModel;
  readonly lang: Signal<Language>;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly settingsNavStrings: ReadonlySignal<SettingsNavStrings>;
  readonly uiScaleStrings: ReadonlySignal<UiScaleStrings>;
  readonly toolbarTexts: ToolbarTexts;
  readonly appearance: Appearance;
  readonly appearanceCells: AppearanceCells;
  readonly layoutCells: Pick<
    LayoutCells,
    "spellcheckEnabled" | "responseDisplayMode" | "chatControlLayout" | "toolbarLayout"
  >;
  readonly koboldCppPath: ReadonlySignal<string>;
  readonly modelDirectory: ReadonlySignal<string>;
  readonly storylineSettings: Signal<StorylineSettings>;
  /** The story-so-far length guideline for the active chat, in words. */
  readonly storylineGuidelineWords: ReadonlySignal<number>;
  readonly actions: SettingsActions;
  readonly parts: SettingsParts;
}
