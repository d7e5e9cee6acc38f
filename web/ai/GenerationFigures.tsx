import {
  formatElapsed,
  formatTimeToFirstToken,
  formatTokensPerSecond,
} from "./generation-measures";
import { firstTokenMark, outputCountText, ramFigure, vramFigure } from "./generation-figures";
import type { GenerationSession } from "./generation-session";
import { generationText } from "./generation-texts";
import { formatCount, type SystemInfo } from "./system-figures";

/** Sentence-streamed speech during the generation, as the speech feature reports it. */
export interface SpeechReadout {
  active: boolean;
  playing: boolean;
  queued: number;
  /** The hover hint: the speech settings' text on sentence timing. */
  hint: string;
}

export interface GenerationFiguresProps {
  session: GenerationSession;
  systemInfo: SystemInfo;
  language: string;
  speech?: SpeechReadout;
}

/** The figures of the live reply readout, each with its hover hint. */
export function GenerationFigures({
  session,
  systemInfo,
  language,
  speech,
}: GenerationFiguresProps) {
  const t = (key: Parameters<typeof generationText>[0]) => generationText(key, language);
  const shown = session.paced.value;
  const output = outputCountText(
    shown.generatedTokenCount,
    shown.generatedTokenCountExact,
    session.maxTokensRequested.value,
    language,
  );
  return (
    <div class="generation-figures">
      <span title={t("elapsedHint")}>⏱️ {formatElapsed(session.generationElapsedMs.value)}</span>
      <span title={t("inputHint")}>
        📥 ≈{formatCount(session.promptTokenEstimate.value, language)}
        {t("input")}
      </span>
      <span title={t("outputHint")}>
        📤 {output}
        {t("output")}
      </span>
      <span title={t("speedHint")}>🚀 {formatTokensPerSecond(shown.tokensPerSecond)}</span>
      <span title={t("firstTokenHint")}>
        {firstTokenMark(shown.firstTokenAt)}
        {t("firstToken")}: {formatTimeToFirstToken(shown.timeToFirstTokenMs)}
      </span>
      <span>{ramFigure(systemInfo, language)}</span>
      <span>{vramFigure(systemInfo, language)}</span>
      {speech?.active && (
        <span title={speech.hint}>
          🔊 TTS: {speech.playing ? t("speaking") : t("speechWaiting")} · {speech.queued}
          {t("queued")}
        </span>
      )}
    </div>
  );
}
