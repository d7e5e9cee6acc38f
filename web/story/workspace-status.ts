import type { ChatRecord, StorylineSettings } from "../records";
import type { StorylineStrings } from "./storyline-strings";
import { workspaceTexts } from "./workspace-texts";

// The workspace's status line: the first rule that applies to the shown chat's story.

export type WorkspaceStatus =
  { kind: "progress" } | { kind: "neutral" | "warning" | "error" | "success"; text: string } | null;

export interface WorkspaceStatusInput {
  chat: Pick<ChatRecord, "storyline">;
  settings: Pick<StorylineSettings, "enabled">;
  updating: boolean;
  usable: boolean;
  strings: Pick<
    StorylineStrings,
    | "disabledHint"
    | "recoveredAutomatically"
    | "statusRebuild"
    | "statusCurrent"
    | "pendingTitle"
    | "pendingUncheckedTitle"
    | "pendingReviewTitle"
    | "pendingQualityTitle"
  >;
  language: string;
}

export function pendingTitle(reason: string, strings: WorkspaceStatusInput["strings"]): string {
  if (reason === "verification-unavailable") return strings.pendingUncheckedTitle;
  if (reason === "manual-review") return strings.pendingReviewTitle;
  return reason === "quality-warning" ? strings.pendingQualityTitle : strings.pendingTitle;
}

export function pendingHint(
  reason: string,
  strings: Pick<
    StorylineStrings,
    "pendingHint" | "pendingUncheckedHint" | "pendingReviewHint" | "pendingQualityHint"
  >,
): string {
  if (reason === "verification-unavailable") return strings.pendingUncheckedHint;
  if (reason === "manual-review") return strings.pendingReviewHint;
  return reason === "quality-warning" ? strings.pendingQualityHint : strings.pendingHint;
}

export function workspaceStatus(input: WorkspaceStatusInput): WorkspaceStatus {
  const { strings } = input;
  const story = input.chat.storyline;
  if (!input.settings.enabled) return { kind: "neutral", text: `ℹ️ ${strings.disabledHint}` };
  if (input.updating) return { kind: "progress" };
  if (story.lastError.trim() !== "") return { kind: "error", text: `⚠️ ${story.lastError}` };
  if (story.recoveredFromHistory) {
    return { kind: "neutral", text: `ℹ️ ${strings.recoveredAutomatically}` };
  }
  if (story.pendingText !== "") {
    return { kind: "warning", text: `⚠️ ${pendingTitle(story.pendingReason, strings)}` };
  }
  if (story.needsRebuild) return { kind: "warning", text: `⚠️ ${strings.statusRebuild}` };
  const texts = workspaceTexts(input.language);
  if (story.verificationStatus === "unavailable") {
    return { kind: "warning", text: `⚠️ ${texts.technicalHeading}` };
  }
  if (story.verificationStatus === "warning" && input.usable) {
    return { kind: "neutral", text: `ℹ️ ${texts.manualReview}` };
  }
  return input.usable ? { kind: "success", text: `✓ ${strings.statusCurrent}` } : null;
}
