import { aiTaskPhaseLabel, aiTaskStrings, aiTaskTitle, type AiTaskKind } from "./ai-activity";
import type { AiTaskSlot } from "./ai-task-slot";
import { AiProgressOverlay } from "./AiProgressOverlay";
import { formatElapsed } from "./generation-measures";

export interface AiTaskProgressProps {
  slot: AiTaskSlot;
  /** The task kinds this view starts; the strip shows while one of them runs. */
  kinds: readonly AiTaskKind[];
  language: string;
  /** A further condition of the view, e.g. that the running update is this chat's. */
  active?: boolean;
  /** Text added after the phase label, e.g. a progress figure. */
  detailSuffix?: string;
  onPlay?: () => void;
}

/** The progress strip of a running AI task in the view that started it. */
export function AiTaskProgress({
  slot,
  kinds,
  language,
  active = true,
  detailSuffix = "",
  onPlay,
}: AiTaskProgressProps) {
  const kind = slot.aiTaskKind.value;
  const visible = active && slot.isAiTaskRunning.value && kind !== "" && kinds.includes(kind);
  const strings = aiTaskStrings(language);
  const phase = slot.aiTaskPhase.value;
  return (
    <AiProgressOverlay
      visible={visible}
      title={aiTaskTitle(kind, language)}
      detail={`${aiTaskPhaseLabel(phase, language)} ${detailSuffix.trim()}`.trim()}
      elapsed={`${strings.elapsed}: ${formatElapsed(slot.aiTaskElapsedMs.value)}`}
      cancelLabel={strings.cancel}
      cancellingLabel={strings.cancelling}
      playLabel={strings.play}
      cancelling={phase === "cancelling"}
      onCancel={slot.cancelAiTask}
      onPlay={onPlay}
    />
  );
}
