import "./generation-readouts.css";
import { computed, type ReadonlySignal } from "@preact/signals";
import type { ComponentChildren } from "preact";
import { useMemo } from "preact/hooks";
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
  /** How the chat renders the growing text; plain text unless given. */
  renderText?: (text: ReadonlySignal<string>) => ComponentChildren;
}

/** What of the paced stream the bubble itself reads. */
function streamView(session: GenerationSession) {
  const text = computed(() => session.paced.value.streamedText);
  return {
    text,
    phase: computed(() => session.paced.value.generationPhase),
    hasText: computed(() => text.value !== ""),
  };
}

/**
 * The chat's bubble of the reply being generated, with its progress and figures. The text and
 * the figures follow the stream on their own; the bubble renders again only when its phase
 * changes or the first text arrives.
 */
export function LiveReplyReadout(props: LiveReplyReadoutProps) {
  const { session, language, displayMode, held } = props;
  const { text, phase, hasText } = useMemo(() => streamView(session), [session]);
  if (!session.isGenerating.value) return null;
  const phaseLabel = generationPhaseLabel(phase.value, language);
  const cancelled = phase.value === "cancelled";
  const state = {
    displayMode,
    privateContextGuard: session.privateContextGuard.value,
    held,
    hasText: hasText.value,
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
        <button
          type="button"
          class="settings-btn compact danger-outline"
          disabled={cancelled}
          onClick={session.cancelGeneration}
        >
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
