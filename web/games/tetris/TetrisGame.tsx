import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { playGameSound } from "../frame/game-sound";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { BoardOverlay } from "../kit/BoardOverlay";
import { HighScoreList, shortDate } from "../kit/HighScoreList";
import { useGameSession } from "../kit/use-game-session";
import type { TetrisHighScore } from "../result-records";
import { drawnBoard, previewCells } from "./tetris-game";
import { createTetrisSession } from "./tetris-session";
import { TETRIS_STRINGS } from "./tetris-strings";
import "../kit/kit.css";
import "./tetris.css";

export interface TetrisGameProps extends WaitingGameInputs {
  highScores: readonly TetrisHighScore[];
  onRecordScore: (score: number, lines: number) => void;
}

function Cells(props: { cells: readonly number[]; class: string }) {
  return (
    <div class={props.class}>
      {props.cells.map((value, index) => (
        <div key={index} class={value === 0 ? "tetris-cell" : `tetris-cell piece-${value}`} />
      ))}
    </div>
  );
}

/** Falling pieces on a 10 × 20 board, with a persistent list of the best games. */
export function TetrisGame(props: TetrisGameProps) {
  // Window-wide in the bubbling phase, without the games' key filter.
  const session = useGameSession(
    (onRecordScore) =>
      createTetrisSession({ random: Math.random, play: playGameSound, onRecordScore }),
    props.onRecordScore,
    "bubble",
  );
  const texts = pick(TETRIS_STRINGS, props.language);
  const game = session.game.value;
  const { phase, direction } = game;
  const turn = direction === 1 ? "↻" : "↺";
  const directionLabel = `${texts.rotationDirection}: ${direction === 1 ? texts.clockwise : texts.counterClockwise}`;
  const actionText =
    phase === "playing" ? texts.pause : phase === "paused" ? texts.resume : texts.start;
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.instruction}>
      <div class="game-tool-row">
        <span class="game-pill">
          <strong>{game.score}</strong> {texts.score}
        </span>
        <span class="game-pill">
          <strong>{game.lines}</strong> {texts.lines}
        </span>
        <span class="game-pill">
          <strong>{game.level}</strong> {texts.level}
        </span>
        <button
          type="button"
          class="btn-sm tetris-direction"
          title={directionLabel}
          aria-label={directionLabel}
          onClick={session.toggleDirection}
        >
          {turn}
        </button>
      </div>
      <div class="tetris-layout">
        <div class="game-board-frame tetris-board" role="img" aria-label={texts.title}>
          <Cells cells={drawnBoard(game)} class="tetris-grid" />
          {phase !== "playing" && (
            <BoardOverlay
              heading={
                phase === "lost" ? texts.gameOver : phase === "paused" ? texts.pause : texts.title
              }
              button={
                phase === "paused" ? texts.resume : phase === "lost" ? texts.newGame : texts.start
              }
              onClick={session.primary}
            />
          )}
        </div>
        <div class="tetris-side">
          <h3>{texts.next}</h3>
          <Cells cells={previewCells(game.next)} class="tetris-preview" />
          <HighScoreList
            heading={texts.highScores}
            empty={texts.noScores}
            rows={props.highScores.slice(0, 10).map((entry) => ({
              key: entry.id,
              name: entry.name,
              detail: `${entry.lines} ${texts.lineShort}`,
              score: `${entry.score} ${texts.points}`,
              title: shortDate(entry.createdAt, props.language),
            }))}
          />
        </div>
      </div>
      <div class="tetris-buttons" role="group" aria-label={texts.instruction}>
        <button type="button" class="btn-sm" aria-label={texts.left} onClick={session.actions.left}>
          ←
        </button>
        <button
          type="button"
          class="btn-sm"
          aria-label={texts.rotate}
          onClick={session.actions.rotate}
        >
          {turn}
        </button>
        <button
          type="button"
          class="btn-sm"
          aria-label={texts.right}
          onClick={session.actions.right}
        >
          →
        </button>
        <button
          type="button"
          class="btn-sm"
          aria-label={texts.down}
          onClick={session.actions.softDrop}
        >
          ↓
        </button>
        <button
          type="button"
          class="btn-sm"
          aria-label={texts.hardDrop}
          onClick={session.actions.hardDrop}
        >
          ⇊
        </button>
        <button type="button" class="btn-sm tetris-primary" onClick={session.primary}>
          {actionText}
        </button>
      </div>
    </WaitingGameShell>
  );
}
