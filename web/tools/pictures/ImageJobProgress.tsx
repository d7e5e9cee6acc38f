import { AiProgressOverlay, aiTaskStrings, formatElapsed } from "../../ai";
import type { ImageJob } from "./image-job";

export interface ImageJobProgressProps {
  job: ImageJob;
  language: string;
  onPlay: () => void;
}

/** The progress strip of a running picture job: waiting or cancelling, the elapsed time. */
export function ImageJobProgress({ job, language, onPlay }: ImageJobProgressProps) {
  const strings = aiTaskStrings(language);
  const cancelling = job.imageCancelling.value;
  return (
    <AiProgressOverlay
      visible={job.isImageGenerating.value}
      title={strings.imageGeneration}
      detail={cancelling ? strings.cancelling : strings.waiting}
      elapsed={`${strings.elapsed}: ${formatElapsed(job.imageElapsedMs.value)}`}
      cancelLabel={strings.cancel}
      cancellingLabel={strings.cancelling}
      playLabel={strings.play}
      cancelling={cancelling}
      onCancel={() => void job.cancelImageJob()}
      onPlay={onPlay}
    />
  );
}
