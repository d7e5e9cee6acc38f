import "./generation-readouts.css";
import { outputCountText } from "./generation-figures";
import { formatElapsed, formatTokensPerSecond } from "./generation-measures";
import type { GenerationSession } from "./generation-session";
import { PlayButton } from "./PlayButton";

/** The theater's one-line progress of the turn being generated. */
export function TheaterProgressLine(props: {
  session: GenerationSession;
  language: string;
  onPlay: () => void;
}) {
  const { session, language } = props;
  if (!session.isGenerating.value) return null;
  const shown = session.paced.value;
  const count = outputCountText(
    shown.generatedTokenCount,
    shown.generatedTokenCountExact,
    session.maxTokensRequested.value,
    language,
  );
  return (
    <p class="theater-progress">
      {formatElapsed(session.generationElapsedMs.value)} · {count} Tokens ·{" "}
      {formatTokensPerSecond(shown.tokensPerSecond)}{" "}
      <PlayButton language={language} onPlay={props.onPlay} />
    </p>
  );
}
