// Names for what the text AI is busy with: the task kinds, their titles and phase labels, and
// the kind of activity that keeps new AI work waiting (its hints: ai-activity-hints.ts).
import { pick } from "../shell/languages";
import type { AiActivityKind } from "./ai-activity-hints";
import { AI_TASK_STRINGS, type AiTaskStrings } from "./ai-task-strings";

export const AI_TASK_KINDS = [
  "utility",
  "image-auto-prompt",
  "image-prompt-translation",
  "proofreading",
  "player-draft-enhancement",
  "player-message-rewrite",
  "scene-rewrite",
  "scene-draft",
  "lore-draft",
  "storyline",
] as const;

export type AiTaskKind = (typeof AI_TASK_KINDS)[number];

export type AiTaskPhase = "idle" | "preparing" | "waiting" | "cancelling";

export type KoboldStatus = "stopped" | "loading" | "ready" | "stopping";

const TASK_TITLE_KEYS: Record<AiTaskKind, keyof AiTaskStrings> = {
  utility: "waiting",
  "image-auto-prompt": "autoPrompt",
  "image-prompt-translation": "promptTranslation",
  proofreading: "proofreading",
  "player-draft-enhancement": "draftEnhancement",
  "player-message-rewrite": "messageRewrite",
  "scene-rewrite": "sceneRewrite",
  "scene-draft": "sceneDraft",
  "lore-draft": "loreDraft",
  storyline: "storyline",
};

export function aiTaskStrings(language: string): AiTaskStrings {
  return pick(AI_TASK_STRINGS, language);
}

/** The title of a task kind; a generic task (or none) reads as "the AI is working". */
export function aiTaskTitle(kind: AiTaskKind | "", language: string): string {
  return aiTaskStrings(language)[kind === "" ? "waiting" : TASK_TITLE_KEYS[kind]];
}

export function aiTaskPhaseLabel(phase: AiTaskPhase, language: string): string {
  const strings = aiTaskStrings(language);
  if (phase === "preparing") return strings.preparing;
  return phase === "cancelling" ? strings.cancelling : strings.waiting;
}

export interface AiBusyState {
  koboldStatus: KoboldStatus;
  isGenerating: boolean;
  isAiTaskRunning: boolean;
  isImageGenerating: boolean;
}

export function aiActivityKind(state: AiBusyState): AiActivityKind {
  if (state.koboldStatus === "stopped") return "ai-stopped";
  if (state.koboldStatus === "loading") return "ai-loading";
  if (state.koboldStatus === "stopping") return "ai-stopping";
  if (state.isGenerating) return "chat-generation";
  if (state.isAiTaskRunning) return "text-utility";
  if (state.isImageGenerating) return "image-generation";
  return "";
}
