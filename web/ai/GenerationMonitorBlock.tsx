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
  const cancelled = session.generationPhase.value === "cancelled";
  return (
    <section class="monitor-box generation-monitor">
      <h3 class="monitor-label">{generationText("monitorHeading", language)}</h3>
      <p>
        {session.generationSpeaker.value || DEFAULT_SPEAKER} ·{" "}
        {generationPhaseLabel(session.generationPhase.value, language)}
      </p>
      <p class="generation-figures">
        <span>⏱️ {formatElapsed(session.generationElapsedMs.value)}</span>
        <span>📥 ≈{formatCount(session.promptTokenEstimate.value, language)}</span>
        <span>
          📤{" "}
          {outputCountText(
            session.generatedTokenCount.value,
            session.generatedTokenCountExact.value,
            session.maxTokensRequested.value,
            language,
          )}
        </span>
        <span>🚀 {formatTokensPerSecond(session.tokensPerSecond.value)}</span>
        <span>
          {firstTokenMark(session.firstTokenAt.value)}TTFT{" "}
          {formatTimeToFirstToken(session.timeToFirstTokenMs.value)}
        </span>
      </p>
      <GenerationHealthLine session={session} systemInfo={props.systemInfo} language={language} />
      <div class="generation-actions">
        <PlayButton language={language} disabled={cancelled} onPlay={props.onPlay} />
        <button type="button" disabled={cancelled} onClick={session.cancelGeneration}>
          {generationText("cancelGeneration", language)}
        </button>
      </div>
    </section>
  );
}
