import type { ReadonlySignal } from "@preact/signals";
import type { AiActivityKind, AiTaskSlot } from "../ai";
import type { StorylineSettings } from "../records";
import type { Language } from "../shell/languages";
import type { ContextLimits } from "./storyline-budgets";
import type { StorylineModel } from "./storyline-model";
import type { StorylineStrings } from "./storyline-strings";
import type { StorylineWorkspaceModel as WorkspaceModel } from "./storyline-workspace";

// What the story-so-far workspace's view reads and calls.

export interface StorylineWorkspaceSources {
  workspace: WorkspaceModel;
  model: StorylineModel;
  open: ReadonlySignal<boolean>;
  strings: ReadonlySignal<StorylineStrings>;
  headerLine: ReadonlySignal<string>;
  language: ReadonlySignal<Language>;
  /** The base texts the window borrows. */
  saveCloseLabel: ReadonlySignal<string>;
  startAiLabel: ReadonlySignal<string>;
  settings: ReadonlySignal<StorylineSettings>;
  limits: ReadonlySignal<ContextLimits>;
  activityKind: ReadonlySignal<AiActivityKind>;
  slot: AiTaskSlot;
  spellcheck: ReadonlySignal<boolean>;
  startKobold: () => void;
  /** A reply is being generated and can still be stopped. */
  canCancelGeneration: ReadonlySignal<boolean>;
  cancelGeneration: () => void;
  openWaitingGames: () => void;
}
