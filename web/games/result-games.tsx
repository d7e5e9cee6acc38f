import type { WaitingGameInputs } from "./frame/game-inputs";
import { useGameResults } from "./game-results";
import { MazeGame } from "./maze/MazeGame";
import { SnakeGame } from "./snake/SnakeGame";
import { SokobanGame } from "./sokoban/SokobanGame";
import { StixGame } from "./stix/StixGame";
import { TetrisGame } from "./tetris/TetrisGame";

// The games that keep results, as the overlay's table shows them: each gets its stored list and
// its recorder from the page's results.

export function TetrisEntry(inputs: WaitingGameInputs) {
  const { lists, recorders } = useGameResults();
  return (
    <TetrisGame
      {...inputs}
      highScores={lists.tetrisHighScores.value}
      onRecordScore={recorders.recordTetrisScore}
    />
  );
}

export function SokobanEntry(inputs: WaitingGameInputs) {
  const { lists, recorders } = useGameResults();
  return (
    <SokobanGame
      {...inputs}
      records={lists.sokobanRecords.value}
      onRecord={recorders.recordSokobanResult}
    />
  );
}

export function SnakeEntry(inputs: WaitingGameInputs) {
  const { lists, recorders } = useGameResults();
  return (
    <SnakeGame
      {...inputs}
      highScores={lists.snakeHighScores.value}
      onRecordScore={recorders.recordSnakeScore}
    />
  );
}

export function StixEntry(inputs: WaitingGameInputs) {
  const { lists, recorders } = useGameResults();
  return (
    <StixGame
      {...inputs}
      highScores={lists.stixHighScores.value}
      onRecordScore={recorders.recordStixScore}
    />
  );
}

/** The maze game; its game id and stored list keep their names. */
export function PacmanEntry(inputs: WaitingGameInputs) {
  const { lists, recorders } = useGameResults();
  return (
    <MazeGame
      {...inputs}
      highScores={lists.pacmanHighScores.value}
      onRecordScore={recorders.recordPacmanScore}
    />
  );
}
