import "./generation-readouts.css";
import { firstTokenMark, outputCountText } from "./generation-figures";
import {
  formatElapsed,
  formatTimeToFirstToken,
  formatTokensPerSecond,
} from "./generation-measures";
import type { GenerationSession } from "./generation-session";
import { DEFAULT_SPEAKER, generationPhaseLabel, generationText } from "./generation-texts";
import { GenerationHealthLine } from "./GenerationHealthLine";
import { PlayButton } from "./PlayButton";
import { formatCount, type SystemInfo } from "./system-figures";

/** The system monitor's box of the running generation. */
export function GenerationMonitorBlock(props: {
  session: GenerationSession;
  systemInfo: SystemInfo;
  language: string;
  onPlay: () => void;
}) {
  const { session, language } = props;
  if (!session.isGenerating.value) return null;
  const shown = session.paced.value;
  const cancelled = shown.generationPhase === "cancelled";
  return (
    <section class="monitor-box generation-monitor">
      <h3 class="monitor-label">{generationText("monitorHeading", language)}</h3>
      <p>
        {session.generationSpeaker.value || DEFAULT_SPEAKER} ·{" "}
        {generationPhaseLabel(shown.generationPhase, language)}
      </p>
      <p class="generation-figures">
        <span>⏱️ {formatElapsed(session.generationElapsedMs.value)}</span>
        <span>📥 ≈{formatCount(session.promptTokenEstimate.value, language)}</span>
        <span>
          📤{" "}
          {outputCountText(
            shown.generatedTokenCount,
            shown.generatedTokenCountExact,
            session.maxTokensRequested.value,
            language,
          )}
        </span>
        <span>🚀 {formatTokensPerSecond(shown.tokensPerSecond)}</span>
        <span>
          {firstTokenMark(shown.firstTokenAt)}TTFT{" "}
          {formatTimeToFirstToken(shown.timeToFirstTokenMs)}
        </span>
      </p>
      <GenerationHealthLine session={session} systemInfo={props.systemInfo} language={language} />
      <div class="generation-actions">
        <PlayButton language={language} disabled={cancelled} onPlay={props.onPlay} />
        <button
          type="button"
          class="settings-btn compact danger-outline"
          disabled={cancelled}
          onClick={session.cancelGeneration}
        >
          {generationText("cancelGeneration", language)}
        </button>
      </div>
    </section>
  );
}
