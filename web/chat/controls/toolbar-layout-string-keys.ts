import type { ToolbarLayout } from "./chat-control-layout";

// The shape of the tool bar's texts.

export interface LayoutChoiceTexts {
  readonly name: string;
  readonly description: string;
}

export interface ToolbarLayoutStrings {
  readonly settingsTitle: string;
  readonly settingsHint: string;
  readonly toolbarLabel: string;
  /** Names the primary actions, which live in the message-from bar and never in the tool bar. */
  readonly groupActions: string;
  readonly groupStory: string;
  readonly groupOutput: string;
  readonly groupApp: string;
  readonly more: string;
  readonly less: string;
  readonly shortForce: string;
  readonly shortInsert: string;
  readonly shortScene: string;
  readonly shortImage: string;
  readonly shortStoryline: string;
  readonly shortBook: string;
  readonly shortTheater: string;
  readonly shortGames: string;
  readonly shortHelp: string;
  readonly shortStop: string;
  readonly shortStart: string;
  readonly shortParameters: string;
  readonly shortSettings: string;
  readonly layouts: Readonly<Record<ToolbarLayout, LayoutChoiceTexts>>;
}
