import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { BoardOverlay } from "../kit/BoardOverlay";
import { DirectionPad } from "../kit/DirectionPad";
import { HighScoreList } from "../kit/HighScoreList";
import { phaseTexts } from "../kit/phase-texts";
import { useTimedGame } from "../kit/use-timed-game";
import type { SnakeHighScore } from "../result-records";
import { SNAKE_CELLS } from "./snake-core";
import { createSnakeSession } from "./snake-session";
import { SNAKE_STRINGS } from "./snake-strings";
import "../kit/kit.css";
import "./snake.css";

export interface SnakeGameProps extends WaitingGameInputs {
  highScores: readonly SnakeHighScore[];
  onRecordScore: (score: number) => void;
}

/** A snake on a closed 16 × 16 board, with a persistent list of the best scores. */
export function SnakeGame(props: SnakeGameProps) {
  const session = useTimedGame(createSnakeSession, props.onRecordScore);
  const texts = pick(SNAKE_STRINGS, props.language);
  const game = session.game.value;
  const phase = session.phase.value;
  const body = new Set(game.snake);
  const head = game.snake[0];
  const cellClass = (cell: number) =>
    cell === head
      ? "snake-cell is-head"
      : body.has(cell)
        ? "snake-cell is-body"
        : cell === game.food
          ? "snake-cell is-food"
          : "snake-cell";
  const { heading, button: overlayButton } = phaseTexts(
    phase,
    { ...texts, again: texts.newGame },
    { won: { heading: texts.won } },
  );
  const padButton = phase === "playing" ? texts.pause : overlayButton;
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.instruction} keyboardFocus>
      <p class="snake-score">
        <strong>{game.score}</strong> {texts.score}
      </p>
      <div class="game-board-frame snake-board" role="img" aria-label={texts.title}>
        <div class="snake-grid">
          {Array.from({ length: SNAKE_CELLS }, (_, cell) => (
            <div key={cell} class={cellClass(cell)} />
          ))}
        </div>
        {phase !== "playing" && (
          <BoardOverlay heading={heading} button={overlayButton} onClick={session.primary} />
        )}
      </div>
      <DirectionPad label={texts.instruction} labels={texts} onDirection={session.turn}>
        <button type="button" class="btn-sm snake-primary" onClick={session.primary}>
          {padButton}
        </button>
      </DirectionPad>
      <HighScoreList
        heading={texts.highScores}
        empty={texts.noScores}
        rows={props.highScores.slice(0, 10).map((entry) => ({
          key: entry.id,
          name: entry.name,
          score: `${entry.score} ${texts.points}`,
        }))}
      />
    </WaitingGameShell>
  );
}
