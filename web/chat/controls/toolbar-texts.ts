import type { ReadonlySignal } from "@preact/signals";
import { languageCell } from "../../shell/i18n";
import type { Language } from "../../shell/languages";
import { CHAT_CONTROL_LAYOUT_STRINGS } from "./chat-control-layout-strings";
import type { ChatControlLayoutStrings } from "./chat-control-layout-string-keys";
import { CONTROL_REGION_STRINGS, type ControlRegionStrings } from "./control-region-strings";
import type { ToolbarLayoutStrings } from "./toolbar-layout-string-keys";
import { TOOLBAR_LAYOUT_STRINGS } from "./toolbar-layout-strings";

export interface ToolbarTexts {
  readonly toolbarLayoutStrings: ReadonlySignal<ToolbarLayoutStrings>;
  readonly chatControlLayoutStrings: ReadonlySignal<ChatControlLayoutStrings>;
  readonly controlRegionStrings: ReadonlySignal<ControlRegionStrings>;
}

/** The language cells of the tool bar's three tables. */
export function createToolbarTexts(lang: ReadonlySignal<Language>): ToolbarTexts {
  return {
    toolbarLayoutStrings: languageCell(lang, TOOLBAR_LAYOUT_STRINGS),
    chatControlLayoutStrings: languageCell(lang, CHAT_CONTROL_LAYOUT_STRINGS),
    controlRegionStrings: languageCell(lang, CONTROL_REGION_STRINGS),
  };
}
