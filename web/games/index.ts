// The waiting-time games: what other features may import.

export {
  DEFAULT_RESULT_NAME,
  RESULT_LIST_SIZE,
  SOKOBAN_LEVEL_COUNT,
  SOKOBAN_LEVEL_SET,
  type PacmanHighScore,
  type SnakeHighScore,
  type SokobanRecord,
  type StixHighScore,
  type TetrisHighScore,
} from "./result-records";
export {
  addPacmanScore,
  addSnakeScore,
  addStixScore,
  addTetrisScore,
  normalizePacmanScores,
  normalizeSnakeScores,
  normalizeStixScores,
  normalizeTetrisScores,
  readPacmanScores,
  readSnakeScores,
  readStixScores,
  readTetrisScores,
} from "./score-lists";
export { addSokobanRecord, normalizeSokobanRecords, readSokobanRecords } from "./sokoban-records";
export {
  createResultRecorders,
  type GameResultCells,
  type ResultRecorderDeps,
  type ResultRecorders,
} from "./result-recorders";
export { createGameResultLists, type GameResultLists } from "./result-lists-model";
export { createGameResults, GameResultsContext, type GameResults } from "./game-results";
export { registerWaitingGamesEscape } from "./waiting-games-escape";
export { COMPUTER_REPLY_MS } from "./connect-four/connect-four-game";
