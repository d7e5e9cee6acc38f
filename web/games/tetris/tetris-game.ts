import {
  clearFullRows,
  drawType,
  emptyBoard,
  lineClearScore,
  pieceCells,
  pieceFits,
  pieceValue,
  shuffledBag,
  spawnPiece,
  TETRIS_COLUMNS,
  tryRotate,
  type ActivePiece,
  type PieceType,
  type TetrisBoard,
} from "./tetris-pieces";

// One game of the falling-block game as plain values. Every operation returns the next game and
// the sounds it makes; the component owns the fall timer and the recording.

export type TetrisPhase = "ready" | "playing" | "paused" | "lost";
export type TetrisSound = "start" | "move" | "switch" | "drop" | "lock" | "line" | "pause" | "lose";

export interface TetrisGame {
  board: TetrisBoard;
  piece: ActivePiece;
  next: PieceType;
  bag: readonly PieceType[];
  score: number;
  lines: number;
  level: number;
  phase: TetrisPhase;
  direction: 1 | -1;
}

export interface TetrisStep {
  game: TetrisGame;
  sounds: TetrisSound[];
}

/** The game as it opens: nothing falls yet, a T waits at the spawn and an I in the preview. */
export function openTetris(): TetrisGame {
  return {
    board: emptyBoard(),
    piece: spawnPiece("T"),
    next: "I",
    bag: [],
    score: 0,
    lines: 0,
    level: 1,
    phase: "ready",
    direction: 1,
  };
}

export function newTetrisGame(game: TetrisGame, random: () => number): TetrisStep {
  const first = drawType(shuffledBag(random), random);
  const second = drawType(first.bag, random);
  return {
    game: {
      board: emptyBoard(),
      piece: spawnPiece(first.type),
      next: second.type,
      bag: second.bag,
      score: 0,
      lines: 0,
      level: 1,
      phase: "playing",
      direction: game.direction,
    },
    sounds: ["start"],
  };
}

function unchanged(game: TetrisGame): TetrisStep {
  return { game, sounds: [] };
}

function lowered(piece: ActivePiece): ActivePiece {
  return { ...piece, row: piece.row + 1 };
}

/** Writes the piece into the board, clears rows, scores and brings on the next piece. */
export function lockPiece(
  game: TetrisGame,
  random: () => number,
  fromHardDrop = false,
): TetrisStep {
  const board = [...game.board];
  const value = pieceValue(game.piece.type);
  for (const [row, column] of pieceCells(game.piece)) {
    board[row * TETRIS_COLUMNS + column] = value;
  }
  const { board: cleared, cleared: rows } = clearFullRows(board);
  const sounds: TetrisSound[] = [];
  let { score, lines, level } = game;
  if (rows > 0) {
    score += lineClearScore(rows, level);
    lines += rows;
    level = Math.floor(lines / 10) + 1;
    sounds.push("line");
  } else if (!fromHardDrop) {
    sounds.push("lock");
  }
  const piece = spawnPiece(game.next);
  const drawn = drawType(game.bag, random);
  const lost = !pieceFits(cleared, piece);
  if (lost) sounds.push("lose");
  return {
    game: {
      ...game,
      board: cleared,
      piece,
      next: drawn.type,
      bag: drawn.bag,
      score,
      lines,
      level,
      phase: lost ? "lost" : game.phase,
    },
    sounds,
  };
}

export function fallStep(game: TetrisGame, random: () => number): TetrisStep {
  if (game.phase !== "playing") return unchanged(game);
  const down = lowered(game.piece);
  if (pieceFits(game.board, down)) return { game: { ...game, piece: down }, sounds: [] };
  return lockPiece(game, random);
}

export function moveSideways(game: TetrisGame, shift: 1 | -1): TetrisStep {
  if (game.phase !== "playing") return unchanged(game);
  const moved = { ...game.piece, column: game.piece.column + shift };
  if (!pieceFits(game.board, moved)) return unchanged(game);
  return { game: { ...game, piece: moved }, sounds: ["move"] };
}

export function softDrop(game: TetrisGame, random: () => number): TetrisStep {
  if (game.phase !== "playing") return unchanged(game);
  const down = lowered(game.piece);
  if (!pieceFits(game.board, down)) return lockPiece(game, random);
  return { game: { ...game, piece: down, score: game.score + 1 }, sounds: ["move"] };
}

export function hardDrop(game: TetrisGame, random: () => number): TetrisStep {
  if (game.phase !== "playing") return unchanged(game);
  let piece = game.piece;
  let rows = 0;
  while (pieceFits(game.board, lowered(piece))) {
    piece = lowered(piece);
    rows++;
  }
  const locked = lockPiece({ ...game, piece, score: game.score + 2 * rows }, random, true);
  return { game: locked.game, sounds: ["drop", ...locked.sounds] };
}

export function rotate(game: TetrisGame): TetrisStep {
  if (game.phase !== "playing") return unchanged(game);
  const turned = tryRotate(game.board, game.piece, game.direction);
  if (!turned) return unchanged(game);
  return { game: { ...game, piece: turned }, sounds: ["switch"] };
}

/** Playing and paused swap; in the other phases only the pause sound plays. */
export function togglePause(game: TetrisGame): TetrisStep {
  const phase =
    game.phase === "playing" ? "paused" : game.phase === "paused" ? "playing" : game.phase;
  return { game: { ...game, phase }, sounds: ["pause"] };
}

export function toggleDirection(game: TetrisGame): TetrisStep {
  return { game: { ...game, direction: game.direction === 1 ? -1 : 1 }, sounds: ["switch"] };
}

/** The board as drawn: the falling piece over it while playing or paused. */
export function drawnBoard(game: TetrisGame): number[] {
  const cells = [...game.board];
  if (game.phase !== "playing" && game.phase !== "paused") return cells;
  const value = pieceValue(game.piece.type);
  for (const [row, column] of pieceCells(game.piece)) {
    if (row >= 0 && row < cells.length / TETRIS_COLUMNS && column >= 0 && column < TETRIS_COLUMNS) {
      cells[row * TETRIS_COLUMNS + column] = value;
    }
  }
  return cells;
}

/** The next piece at rotation 0, pushed to the top-left of a 4 × 4 grid. */
export function previewCells(type: PieceType): number[] {
  const cells = new Array<number>(16).fill(0);
  const offsets = pieceCells({ type, rotation: 0, row: 0, column: 0 });
  const top = Math.min(...offsets.map(([r]) => r));
  const left = Math.min(...offsets.map(([, c]) => c));
  for (const [r, c] of offsets) cells[(r - top) * 4 + (c - left)] = pieceValue(type);
  return cells;
}
