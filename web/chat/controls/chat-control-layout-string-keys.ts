import type { ChatControlLayout } from "./chat-control-layout";
import type { LayoutChoiceTexts } from "./toolbar-layout-string-keys";

// The shape of the chat control layouts' texts.

export interface ChatControlLayoutStrings {
  readonly settingsTitle: string;
  readonly settingsHint: string;
  readonly classicToolbarHint: string;
  readonly aiStatus: string;
  readonly lore: string;
  readonly tools: string;
  readonly layouts: Readonly<Record<ChatControlLayout, LayoutChoiceTexts>>;
}
