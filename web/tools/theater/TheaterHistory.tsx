import { useEffect, useRef } from "preact/hooks";
import { generationPhaseLabel } from "../../ai";
import type { TheaterMessage, TheaterSession } from "../theater-records";
import { continuationText, runDividerText } from "./stage-texts";
import { theaterMessages } from "./theater-strings";
import { TheaterTurnCard } from "./TheaterTurnCard";
import type { TheaterViewSources } from "./theater-view-sources";
import { useTurnWindow } from "./use-turn-window";

function startsRun(messages: readonly TheaterMessage[], index: number): boolean {
  const id = messages[index]?.autoRunId ?? null;
  return id !== null && id !== (messages[index - 1]?.autoRunId ?? null);
}

/**
 * The opening, the turns with their run dividers, and the card of the turn being written. Only the
 * turns in view and a margin around them are drawn; padding stands for the rest.
 */
export function TheaterHistory(props: { sources: TheaterViewSources; session: TheaterSession }) {
  const { sources, session } = props;
  const { workspace, scroll } = sources.theater;
  const text = workspace.strings.value;
  const ref = useRef<HTMLDivElement>(null);
  const turns = useTurnWindow(ref, session.messages, scroll.restoreHistoryOffset);
  const revealRef = useRef(turns.revealTurn);
  revealRef.current = turns.revealTurn;
  useEffect(() => {
    scroll.attachHistory(ref.current, (turnId) => revealRef.current(turnId));
    return () => {
      scroll.attachHistory(null);
    };
  }, [scroll]);
  return (
    <div class="theater-history" ref={ref} onScroll={scroll.onTheaterHistoryScroll}>
      <div class="theater-opening-card">
        <strong>🎬 {text.opening}</strong>
        <p>{session.openingText}</p>
      </div>
      {session.messages.length === 0 && <p class="theater-history-empty">{text.historyEmpty}</p>}
      <div
        class="theater-turn-list"
        ref={turns.listRef}
        style={{
          paddingTop: `${String(turns.paddingTop)}px`,
          paddingBottom: `${String(turns.paddingBottom)}px`,
        }}
      >
        {session.messages.slice(turns.start, turns.end).map((message, offset) => (
          <div key={message.id} class="theater-turn-slot" data-turn-slot={message.id}>
            {startsRun(session.messages, turns.start + offset) && (
              <div class="theater-run-divider" role="separator">
                <span>{text.runStarted}</span> ·{" "}
                <span>{runDividerText(text, message.autoRunPlannedTurns)}</span>
              </div>
            )}
            <TheaterTurnCard sources={sources} session={session} message={message} />
          </div>
        ))}
      </div>
      <TheaterLiveCard sources={sources} session={session} />
    </div>
  );
}

/** Who is writing and how far; the streamed text itself is never shown before it is checked. */
function TheaterLiveCard(props: { sources: TheaterViewSources; session: TheaterSession }) {
  const { sources, session } = props;
  const { engine, workspace } = sources.theater;
  if (!engine.theaterTurnRunning.value) return null;
  const language = sources.language.value;
  const continuing = session.messages.find(
    (message) => message.id === engine.theaterContinuingMessageId.value,
  );
  const role =
    session.roles.find((each) => each.id === continuing?.roleId) ??
    session.roles[session.nextRoleIndex];
  const section = engine.theaterSectionNumber.value;
  const total = engine.theaterSectionTotal.value;
  return (
    <div class="theater-turn-card theater-live-card" aria-live="polite">
      <span class="theater-avatar">🤖</span>
      <strong>{role?.name ?? "KI"}</strong>
      <span>{generationPhaseLabel(sources.generation.generationPhase.value, language)}</span>
      <p>
        {section > 1
          ? `${continuationText(workspace.strings.value, section, total)} …`
          : theaterMessages(language).generatedInternally}
      </p>
    </div>
  );
}
