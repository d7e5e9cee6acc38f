import { useEffect, useRef } from "preact/hooks";
import { MAX_THEATER_ROLES, type TheaterSession } from "../theater-records";
import { TheaterRoleCard } from "./TheaterRoleCard";
import type { TheaterViewSources } from "./theater-view-sources";

/** Session bar, texts and cast of the open performance. */
export function TheaterSetup({ sources }: { sources: TheaterViewSources }) {
  const { workspace } = sources.theater;
  const session = workspace.activeTheaterSession.value;
  const text = workspace.strings.value;
  if (session === null) return null;
  const spellcheck = sources.spellcheck.value;
  return (
    <div class="theater-setup">
      <div class="theater-setup-column">
        <div class="theater-session-bar">
          <select
            class="settings-select"
            aria-label={text.session}
            value={session.id}
            onChange={(event) => {
              workspace.selectTheaterSession(event.currentTarget.value);
            }}
          >
            {workspace.sessions.value.map((each) => (
              <option key={each.id} value={each.id}>
                {each.title}
              </option>
            ))}
          </select>
          <button type="button" class="settings-btn" onClick={workspace.createTheaterSession}>
            ➕ {text.newSession}
          </button>
          <button
            type="button"
            class="settings-btn danger-outline"
            onClick={() => void workspace.deleteTheaterSession()}
          >
            🗑️ {text.deleteSession}
          </button>
        </div>
        <label class="setting-group">
          <span class="setting-label">{text.sessionTitle}</span>
          <input
            type="text"
            class="settings-select"
            maxLength={160}
            value={session.title}
            onInput={(event) => {
              workspace.editSession({ title: event.currentTarget.value });
            }}
          />
        </label>
        <label class="setting-group">
          <span class="setting-label">{text.scenario}</span>
          <textarea
            class="edit-textarea tall-textarea theater-text"
            maxLength={40_000}
            spellcheck={spellcheck}
            placeholder={text.scenarioHint}
            value={session.scenario}
            onInput={(event) => {
              workspace.editSession({ scenario: event.currentTarget.value });
            }}
          />
        </label>
        <label class="setting-group">
          <span class="setting-label">{text.opening}</span>
          <textarea
            class="edit-textarea prompt-textarea theater-text"
            maxLength={30_000}
            spellcheck={spellcheck}
            placeholder={text.openingHint}
            value={session.openingText}
            onInput={(event) => {
              workspace.editSession({ openingText: event.currentTarget.value });
            }}
          />
        </label>
      </div>
      <TheaterCast sources={sources} session={session} />
      <TheaterOptionsColumn sources={sources} session={session} />
    </div>
  );
}

function TheaterCast(props: { sources: TheaterViewSources; session: TheaterSession }) {
  const { sources, session } = props;
  const { workspace } = sources.theater;
  const text = workspace.strings.value;
  const full = session.roles.length >= MAX_THEATER_ROLES;
  return (
    <div class="theater-setup-column theater-cast">
      <h3>
        {text.cast}{" "}
        <span class="theater-count">{`${String(session.roles.length)} / ${String(MAX_THEATER_ROLES)}`}</span>
      </h3>
      <div class="theater-add-row">
        <select
          class="settings-select"
          aria-label={text.addExisting}
          value={workspace.theaterSelectedCharacterId.value}
          onChange={(event) => {
            workspace.theaterSelectedCharacterId.value = event.currentTarget.value;
          }}
        >
          {sources.characters.value.map((character) => (
            <option key={character.id} value={character.id}>
              {character.name}
            </option>
          ))}
        </select>
        <button
          type="button"
          class="settings-btn"
          disabled={full}
          onClick={() => void workspace.addCharacterRole()}
        >
          ➕ {text.add}
        </button>
        <button
          type="button"
          class="settings-btn accent"
          disabled={full}
          onClick={workspace.addCustomRole}
        >
          ✨ {text.addCustom}
        </button>
      </div>
      {session.roles.map((role, index) => (
        <TheaterRoleCard
          key={role.id}
          sources={sources}
          role={role}
          first={index === 0}
          last={index === session.roles.length - 1}
        />
      ))}
    </div>
  );
}

function TheaterOptionsColumn(props: { sources: TheaterViewSources; session: TheaterSession }) {
  const { session } = props;
  const { workspace, engine } = props.sources.theater;
  const text = workspace.strings.value;
  const check = (
    label: string,
    hint: string | null,
    checked: boolean,
    key: keyof TheaterSession,
  ) => (
    <label class="theater-check">
      <input
        type="checkbox"
        checked={checked}
        onChange={(event) => {
          workspace.editSession({ [key]: event.currentTarget.checked });
        }}
      />
      <span>
        {label}
        {hint !== null && <small>{hint}</small>}
      </span>
    </label>
  );
  return (
    <div class="theater-setup-column theater-options">
      <h3>{text.options}</h3>
      {check(text.automatic, text.automaticHint, session.autoPlay, "autoPlay")}
      {check(text.tts, text.ttsHint, session.ttsEnabled, "ttsEnabled")}
      {check(
        text.autoComplete,
        text.autoCompleteHint,
        session.autoCompleteTurns,
        "autoCompleteTurns",
      )}
      {session.autoCompleteTurns && (
        <label class="theater-number">
          <span>{text.continuationLimit}</span>
          <CommittedNumberField
            min={1}
            max={5}
            step={1}
            value={String(session.maxContinuationRequests)}
            onCommit={(value) => {
              workspace.editSession({ maxContinuationRequests: clampWhole(value, 1, 5, 2) });
            }}
          />
        </label>
      )}
      {check(text.lore, null, session.useLorebook, "useLorebook")}
      <label class="theater-number">
        <span>{text.delay}</span>
        <CommittedNumberField
          min={0}
          max={30}
          step={0.1}
          value={(session.delayMs / 1_000).toFixed(1)}
          onCommit={workspace.setDelayField}
        />
      </label>
      <label class="theater-number">
        <span>{text.limit}</span>
        <CommittedNumberField
          min={1}
          max={200}
          step={1}
          value={String(session.maxAutoTurns)}
          onCommit={(value) => {
            workspace.editSession({ maxAutoTurns: clampWhole(value, 1, 200, 20) });
          }}
        />
      </label>
      {engine.theaterError.value !== "" && (
        <p class="notice error theater-error" role="alert">
          {engine.theaterError.value}
        </p>
      )}
      <button type="button" class="btn-send wide-action" onClick={workspace.openTheaterStage}>
        🎬 {text.openStage}
      </button>
    </div>
  );
}

/**
 * A number option stored when the field reports a change (left, Enter, the arrows), not on every
 * key: the page gives `onChange` of text fields the meaning of `onInput`, and storing "4" of a
 * typed "45" would show "4.0" at once and swallow the rest of what is typed.
 */
function CommittedNumberField(props: {
  min: number;
  max: number;
  step: number;
  value: string;
  onCommit: (value: string) => void;
}) {
  const ref = useRef<HTMLInputElement>(null);
  const onCommit = useRef(props.onCommit);
  onCommit.current = props.onCommit;
  useEffect(() => {
    const field = ref.current;
    if (field === null) return;
    const commit = () => {
      onCommit.current(field.value);
    };
    field.addEventListener("change", commit);
    return () => {
      field.removeEventListener("change", commit);
    };
  }, []);
  return (
    <input
      ref={ref}
      type="number"
      class="number-input"
      min={props.min}
      max={props.max}
      step={props.step}
      value={props.value}
    />
  );
}

function clampWhole(value: string, min: number, max: number, fallback: number): number {
  const number = Number(value);
  return Number.isFinite(number) ? Math.round(Math.min(max, Math.max(min, number))) : fallback;
}
