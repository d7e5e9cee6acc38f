import { useEffect, useRef } from "preact/hooks";
import { TheaterProgressLine } from "../../ai/workspaces";
import type { TheaterSession } from "../theater-records";
import { continuationText, runProgressText, type RunningAutoRun } from "./stage-texts";
import type { TheaterViewSources } from "./theater-view-sources";

function isRunning(sources: TheaterViewSources): boolean {
  const { engine } = sources.theater;
  return engine.theaterAutoRunning.value || engine.theaterTurnRunning.value;
}

function runningAutoRun(
  sources: TheaterViewSources,
  session: TheaterSession,
): RunningAutoRun | null {
  const { engine, autoRun, workspace } = sources.theater;
  if (!engine.theaterAutoRunning.value) return null;
  const first = autoRun.autoRunFirstMessageId.value;
  return {
    done: autoRun.autoRunDoneTurns.value,
    planned: autoRun.autoRunPlannedTurns.value,
    firstNumber: first === "" ? 0 : workspace.theaterMessageNumber(first),
    totalTurns: session.messages.length,
  };
}

export function NextSpeakerList(props: { sources: TheaterViewSources; session: TheaterSession }) {
  const { sources, session } = props;
  const { workspace } = sources.theater;
  return (
    <select
      class="settings-select"
      aria-label={workspace.strings.value.nextSpeaker}
      disabled={isRunning(sources)}
      value={String(session.nextRoleIndex)}
      onChange={(event) => {
        workspace.editSession({ nextRoleIndex: Number(event.currentTarget.value) });
      }}
    >
      {session.roles.map((role, index) => (
        <option key={role.id} value={String(index)}>
          {`${String(index + 1)}. ${role.name}`}
        </option>
      ))}
    </select>
  );
}

function PrimaryButton(props: { sources: TheaterViewSources; session: TheaterSession }) {
  const { workspace } = props.sources.theater;
  const text = workspace.strings.value;
  return (
    <button
      type="button"
      class="btn-send"
      disabled={isRunning(props.sources)}
      onClick={
        props.session.autoPlay ? workspace.startTheaterAutoRun : workspace.generateNextTheaterTurn
      }
    >
      {props.session.autoPlay ? text.startAuto : text.next}
    </button>
  );
}

function ErrorLine({ sources }: { sources: TheaterViewSources }) {
  const error = sources.theater.engine.theaterError.value;
  return error === "" ? null : (
    <p class="notice error theater-error" role="alert">
      {error}
    </p>
  );
}

function DirectorNote(props: {
  sources: TheaterViewSources;
  session: TheaterSession;
  focus?: boolean;
}) {
  const { sources } = props;
  const { workspace } = sources.theater;
  const ref = useRef<HTMLTextAreaElement>(null);
  useEffect(() => {
    if (props.focus === true) ref.current?.focus();
  }, [props.focus]);
  return (
    <textarea
      ref={ref}
      class="edit-textarea tiny-textarea theater-director-note"
      aria-label={workspace.strings.value.directorNote}
      placeholder={workspace.strings.value.directorPlaceholder}
      maxLength={4_000}
      spellcheck={sources.spellcheck.value}
      disabled={isRunning(sources)}
      value={props.session.nextInstruction}
      onInput={(event) => {
        workspace.editSession({ nextInstruction: event.currentTarget.value });
      }}
    />
  );
}

/** The stage's control panel beside the history. */
export function TheaterControlPanel(props: {
  sources: TheaterViewSources;
  session: TheaterSession;
}) {
  const { sources, session } = props;
  const { engine, workspace, scroll } = sources.theater;
  const text = workspace.strings.value;
  const autoRunning = engine.theaterAutoRunning.value;
  const section = engine.theaterSectionNumber.value;
  const latest = workspace.latestRun.value;
  const speechActive =
    sources.ttsStatus.value === "generating" || sources.ttsStatus.value === "playing";
  return (
    <aside class="theater-control-panel">
      <div class="theater-panel-head">
        <h3>{text.compactInfo}</h3>
        <button type="button" class="btn-icon compact" onClick={workspace.collapseTheaterPanel}>
          → {text.hideInfo}
        </button>
      </div>
      <div class="theater-status-card">
        <h4>{autoRunning ? text.autoRunning : text.title}</h4>
        <p class="theater-status">{engine.theaterStatus.value || text.ready}</p>
        <p>{`${text.totalTurns}: ${String(session.messages.length)}`}</p>
        <p class="theater-run-progress">
          {runProgressText(text, runningAutoRun(sources, session), latest)}
        </p>
        <TheaterProgressLine
          session={sources.generation}
          language={sources.language.value}
          onPlay={sources.openWaitingGames}
        />
        {section > 1 && <p>{continuationText(text, section, engine.theaterSectionTotal.value)}</p>}
      </div>
      {speechActive && engine.theaterSpeechPending.value && (
        <p>🔊 {sources.ttsStatusText.value || text.ttsWaiting}</p>
      )}
      {autoRunning && scroll.theaterFollowPaused.value && (
        <p class="theater-follow-paused">{text.followPaused}</p>
      )}
      {latest.turns > 0 && (
        <div class="theater-jumps">
          <button type="button" class="btn-sm" onClick={workspace.jumpToLatestTheaterOutput}>
            ↓ {text.jumpLatest}
          </button>
          <button type="button" class="btn-sm" onClick={workspace.jumpToAutoRunStart}>
            ↑ {text.jumpRunStart}
          </button>
        </div>
      )}
      <label class="setting-group">
        <span class="setting-label">{text.nextSpeaker}</span>
        <NextSpeakerList sources={sources} session={session} />
      </label>
      <label class="setting-group">
        <span class="setting-label">{text.directorNote}</span>
        <DirectorNote sources={sources} session={session} />
      </label>
      <ErrorLine sources={sources} />
      <PrimaryButton sources={sources} session={session} />
      <div class="theater-panel-actions">
        <button
          type="button"
          class="settings-btn danger-outline"
          onClick={() => {
            engine.stopTheater(true);
          }}
        >
          {text.stop}
        </button>
        <button
          type="button"
          class="settings-btn"
          disabled={isRunning(sources)}
          onClick={() => void workspace.clearTheaterHistory()}
        >
          🧹 {text.clear}
        </button>
      </div>
    </aside>
  );
}

/** The narrow bar that stands in for the collapsed control panel. */
export function TheaterCompactBar(props: { sources: TheaterViewSources; session: TheaterSession }) {
  const { sources, session } = props;
  const { engine, workspace, autoRun } = sources.theater;
  const text = workspace.strings.value;
  const section = engine.theaterSectionNumber.value;
  const directorOpen = workspace.theaterCompactDirectorOpen.value;
  return (
    <div class="theater-compact-bar">
      <span class="theater-status">{engine.theaterStatus.value || text.ready}</span>
      <span>{`${text.totalTurns}: ${String(session.messages.length)}`}</span>
      {engine.theaterAutoRunning.value && (
        <span>{`${text.autoProgress}: ${String(autoRun.autoRunDoneTurns.value)}/${String(autoRun.autoRunPlannedTurns.value)}`}</span>
      )}
      {section > 1 && (
        <span>{`${text.section} ${String(section)}/${String(engine.theaterSectionTotal.value)}`}</span>
      )}
      <NextSpeakerList sources={sources} session={session} />
      <PrimaryButton sources={sources} session={session} />
      <button type="button" class="settings-btn compact" onClick={workspace.toggleCompactDirector}>
        🎬 {directorOpen ? text.closeDirector : text.openDirector}
      </button>
      <button type="button" class="settings-btn compact" onClick={workspace.expandTheaterPanel}>
        ← {text.showInfo}
      </button>
      {directorOpen && <DirectorNote sources={sources} session={session} focus />}
      <ErrorLine sources={sources} />
    </div>
  );
}
