import { pick } from "../../shell/languages";
import type { WaitingGameInputs } from "../frame/game-inputs";
import { WaitingGameShell } from "../frame/WaitingGameShell";
import { BoardOverlay } from "../kit/BoardOverlay";
import { DirectionPad } from "../kit/DirectionPad";
import { HighScoreList } from "../kit/HighScoreList";
import { phaseTexts } from "../kit/phase-texts";
import { useTimedGame } from "../kit/use-timed-game";
import type { PacmanHighScore } from "../result-records";
import { MazeBoard } from "./MazeBoard";
import { createMazeSession } from "./maze-session";
import { MAZE_STRINGS } from "./maze-strings";
import "../kit/kit.css";
import "./maze.css";

export interface MazeGameProps extends WaitingGameInputs {
  highScores: readonly PacmanHighScore[];
  onRecordScore: (score: number, level: number) => void;
}

/** Eat every dot of the maze while the ghosts hunt you; level after level without end. */
export function MazeGame(props: MazeGameProps) {
  const session = useTimedGame(createMazeSession, props.onRecordScore);
  const texts = pick(MAZE_STRINGS, props.language);
  const game = session.game.value;
  const phase = session.phase.value;
  const { heading, button: overlayButton } = phaseTexts(phase, texts, {
    level: { heading: texts.cleared, button: texts.next },
  });
  const label = [
    `${texts.score} ${game.score}`,
    `${texts.lives} ${game.lives}`,
    `${texts.pellets} ${game.pellets}`,
  ].join(", ");
  return (
    <WaitingGameShell {...props} title={texts.title} instruction={texts.instruction} keyboardFocus>
      <div class="game-tool-row maze-stats" aria-live="polite">
        <span>
          {texts.score} <strong>{game.score}</strong>
        </span>
        <span>
          {texts.level} <strong>{game.level}</strong>
        </span>
        <span>
          {texts.lives} <strong>{game.lives}</strong>
        </span>
        <span>
          {texts.pellets} <strong>{game.pellets}</strong>
        </span>
        {game.power > 0 && <span class="maze-power-badge">● {texts.power}</span>}
      </div>
      <div class="game-board-frame maze-board" role="img" aria-label={`${texts.title}: ${label}`}>
        <MazeBoard game={game} />
        {phase !== "playing" && (
          <BoardOverlay heading={heading} button={overlayButton} onClick={session.primary} />
        )}
      </div>
      <DirectionPad label={texts.instruction} labels={texts} onDirection={session.request}>
        <button type="button" class="btn-sm maze-primary" onClick={session.primary}>
          {phase === "playing" ? texts.pause : overlayButton}
        </button>
      </DirectionPad>
      <HighScoreList
        heading={texts.highScores}
        empty={texts.noScores}
        rows={props.highScores.slice(0, 10).map((entry) => ({
          key: entry.id,
          name: `${entry.name} · ${texts.level} ${entry.level}`,
          score: String(entry.score),
        }))}
      />
    </WaitingGameShell>
  );
}
