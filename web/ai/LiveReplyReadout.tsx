import "./generation-readouts.css";
import type { ComponentChildren } from "preact";
import type { GenerationSession } from "./generation-session";
import { DEFAULT_SPEAKER, generationPhaseLabel, generationText } from "./generation-texts";
import { GenerationFigures, type SpeechReadout } from "./GenerationFigures";
import { GenerationHealthLine } from "./GenerationHealthLine";
import { liveReplyBody, showsTypingIndicator, type ResponseDisplayMode } from "./live-reply";
import { PlayButton } from "./PlayButton";
import type { SystemInfo } from "./system-figures";

export interface LiveReplyReadoutProps {
  session: GenerationSession;
  systemInfo: SystemInfo;
  language: string;
  displayMode: ResponseDisplayMode;
  /** The finished reply waits for this chat's storyline update. */
  held: boolean;
  speech?: SpeechReadout;
  onPlay: () => void;
  /** How the chat renders a message text; plain text unless given. */
  renderText?: (text: string) => ComponentChildren;
}

/** The chat's bubble of the reply being generated, with its progress and figures. */
export function LiveReplyReadout(props: LiveReplyReadoutProps) {
  const { session, language, displayMode, held } = props;
  if (!session.isGenerating.value) return null;
  const shown = session.paced.value;
  const text = shown.streamedText;
  const phaseLabel = generationPhaseLabel(shown.generationPhase, language);
  const cancelled = shown.generationPhase === "cancelled";
  const state = {
    displayMode,
    privateContextGuard: session.privateContextGuard.value,
    held,
    hasText: text !== "",
  };
  const body = liveReplyBody(state);
  return (
    <article class="live-reply" aria-busy="true">
      <header class="live-reply-head">
        <strong>{session.generationSpeaker.value || DEFAULT_SPEAKER}</strong>
        <span class="live-reply-phase">{phaseLabel}</span>
      </header>
      {body.kind === "text" ? (
        (props.renderText?.(text) ?? <div class="live-reply-text">{text}</div>)
      ) : (
        <p class="live-reply-notice">{generationText(body.text, language)}</p>
      )}
      {showsTypingIndicator(state) && <span class="typing-indicator" aria-hidden="true" />}
      <p class="live-reply-status">
        ⚙️ {phaseLabel} <small>{generationText("waitNote", language)}</small>
      </p>
      <div class="live-reply-actions">
        <PlayButton language={language} disabled={cancelled} onPlay={props.onPlay} />
        <button type="button" disabled={cancelled} onClick={session.cancelGeneration}>
          {generationText("cancel", language)}
        </button>
      </div>
      <GenerationFigures
        session={session}
        systemInfo={props.systemInfo}
        language={language}
        speech={props.speech}
      />
      <GenerationHealthLine session={session} systemInfo={props.systemInfo} language={language} />
    </article>
  );
}
