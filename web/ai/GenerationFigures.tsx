import { computed } from "@preact/signals";
import { useMemo } from "preact/hooks";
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

/** The figures that change while text streams in, as text. */
function movingFigures(session: GenerationSession, language: string) {
  const { paced } = session;
  return {
    elapsed: computed(() => formatElapsed(session.generationElapsedMs.value)),
    output: computed(() =>
      outputCountText(
        paced.value.generatedTokenCount,
        paced.value.generatedTokenCountExact,
        session.maxTokensRequested.value,
        language,
      ),
    ),
    speed: computed(() => formatTokensPerSecond(paced.value.tokensPerSecond)),
    firstToken: computed(() => firstTokenMark(paced.value.firstTokenAt)),
    timeToFirstToken: computed(() => formatTimeToFirstToken(paced.value.timeToFirstTokenMs)),
  };
}

/**
 * The figures of the live reply readout, each with its hover hint. The figures that move while
 * text streams in are bound to their text nodes, so a shown piece changes those and nothing else.
 */
export function GenerationFigures({
  session,
  systemInfo,
  language,
  speech,
}: GenerationFiguresProps) {
  const t = (key: Parameters<typeof generationText>[0]) => generationText(key, language);
  const { elapsed, output, speed, firstToken, timeToFirstToken } = useMemo(
    () => movingFigures(session, language),
    [session, language],
  );
  return (
    <div class="generation-figures">
      <span title={t("elapsedHint")}>⏱️ {elapsed}</span>
      <span title={t("inputHint")}>
        📥 ≈{formatCount(session.promptTokenEstimate.value, language)}
        {t("input")}
      </span>
      <span title={t("outputHint")}>
        📤 {output}
        {t("output")}
      </span>
      <span title={t("speedHint")}>🚀 {speed}</span>
      <span title={t("firstTokenHint")}>
        {firstToken}
        {t("firstToken")}: {timeToFirstToken}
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
