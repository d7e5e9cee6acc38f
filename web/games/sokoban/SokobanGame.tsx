import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { playGameSound } from "../frame/game-sound";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { DirectionPad } from "../kit/DirectionPad";
import { useGameSession } from "../kit/use-game-session";
import type { SokobanRecord } from "../result-records";
import { levelOf } from "./sokoban-attempt";
import { SOKOBAN_LEVELS } from "./sokoban-levels";
import { createSokobanSession } from "./sokoban-session";
import { SOKOBAN_STRINGS } from "./sokoban-strings";
import "../kit/kit.css";
import "./sokoban.css";

export interface SokobanGameProps extends WaitingGameInputs {
  records: readonly SokobanRecord[];
  onRecord: (level: number, moves: number, pushes: number) => void;
}

/** Ten box-pushing levels with undo and the best result of each. */
export function SokobanGame(props: SokobanGameProps) {
  const session = useGameSession(
    (onRecord) => createSokobanSession({ play: playGameSound, onRecord }),
    props.onRecord,
  );
  const texts = pick(SOKOBAN_STRINGS, props.language);
  const attempt = session.attempt.value;
  const level = levelOf(attempt);
  const { position } = attempt;
  const best = props.records.find((entry) => entry.level === level.id);
  const boxes = new Set(position.boxes);
  const goals = new Set(level.goals);
  const status = !attempt.solved ? "" : level.id === SOKOBAN_LEVELS.length ? texts.last : texts.won;
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.instruction} keyboardFocus>
      <div class="game-tool-row">
        <span class="game-pill">
          {texts.level}{" "}
          <strong>
            {level.id} / {SOKOBAN_LEVELS.length}
          </strong>
        </span>
        <span class="game-pill">
          {texts.moves} <strong>{position.moves}</strong>
        </span>
        <span class="game-pill">
          {texts.pushes} <strong>{position.pushes}</strong>
        </span>
        <span class="game-pill">
          {texts.best} <strong>{best ? `${best.moves} / ${best.pushes}` : "–"}</strong>
        </span>
      </div>
      <div
        class="sokoban-board"
        role="img"
        aria-label={`${texts.level} ${level.id}`}
        style={{ gridTemplateColumns: `repeat(${level.width}, minmax(0, 1fr))` }}
      >
        {level.walls.map((wall, cell) => (
          <div key={cell} class={wall ? "sokoban-cell is-wall" : "sokoban-cell"}>
            {goals.has(cell) && <span class="sokoban-goal" />}
            {boxes.has(cell) && (
              <span class={goals.has(cell) ? "sokoban-box is-placed" : "sokoban-box"} />
            )}
            {cell === position.player && <span class="sokoban-player" />}
          </div>
        ))}
      </div>
      <DirectionPad label={texts.instruction} labels={texts} onDirection={session.move}>
        <button
          type="button"
          class="btn-sm"
          disabled={attempt.history.length === 0}
          onClick={session.undo}
        >
          {texts.undo}
        </button>
      </DirectionPad>
      <div class="sokoban-levels">
        <button
          type="button"
          class="btn-sm"
          aria-label={texts.prev}
          disabled={attempt.levelIndex === 0}
          onClick={session.previous}
        >
          ‹
        </button>
        <button type="button" class="btn-sm" onClick={session.restart}>
          {texts.restart}
        </button>
        <button
          type="button"
          class="btn-sm"
          aria-label={texts.next}
          disabled={attempt.levelIndex === SOKOBAN_LEVELS.length - 1}
          onClick={session.next}
        >
          ›
        </button>
        <span class="sokoban-status" aria-live="polite">
          {status}
        </span>
      </div>
      <details class="sokoban-records">
        <summary>{texts.records}</summary>
        {props.records.length === 0 ? (
          <p class="game-scores-empty">{texts.none}</p>
        ) : (
          <ul>
            {props.records.map((entry) => (
              <li key={entry.level}>
                <span>
                  {texts.level} {entry.level} · {entry.name}
                </span>
                <span>
                  {entry.moves} {texts.moves} / {entry.pushes} {texts.pushes}
                </span>
              </li>
            ))}
          </ul>
        )}
      </details>
    </WaitingGameShell>
  );
}
