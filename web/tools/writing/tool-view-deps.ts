import type { ReadonlySignal } from "@preact/signals";
import type { AiTaskSlot, KoboldStatus } from "../../ai";
import type { BaseStrings } from "../../shell/i18n";

// What the writing tools' dialogs read of the page besides their own model.

export interface ToolViewDeps {
  readonly slot: AiTaskSlot;
  readonly koboldStatus: ReadonlySignal<KoboldStatus>;
  readonly language: ReadonlySignal<string>;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly spellcheck: ReadonlySignal<boolean>;
  readonly onPlay: () => void;
}
