import { signal, type Signal } from "@preact/signals";
import type {
  PacmanHighScore,
  SnakeHighScore,
  SokobanRecord,
  StixHighScore,
  TetrisHighScore,
} from "./result-records";

/** The five stored result lists as state cells, empty until the start-up load fills them. */
export interface GameResultLists {
  tetrisHighScores: Signal<TetrisHighScore[]>;
  snakeHighScores: Signal<SnakeHighScore[]>;
  stixHighScores: Signal<StixHighScore[]>;
  pacmanHighScores: Signal<PacmanHighScore[]>;
  sokobanRecords: Signal<SokobanRecord[]>;
}

export function createGameResultLists(): GameResultLists {
  return {
    tetrisHighScores: signal([]),
    snakeHighScores: signal([]),
    stixHighScores: signal([]),
    pacmanHighScores: signal([]),
    sokobanRecords: signal([]),
  };
}
