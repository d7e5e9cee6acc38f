import { describe, expect, it } from "vitest";
import {
  fallStep,
  hardDrop,
  newTetrisGame,
  openTetris,
  rotate,
  softDrop,
  togglePause,
  type TetrisGame,
} from "./tetris-game";
import { tetrisKeyAction } from "./tetris-keys";
import {
  clearFullRows,
  drawType,
  emptyBoard,
  fallInterval,
  lineClearScore,
  pieceFits,
  PIECE_TYPES,
  shuffledBag,
  TETRIS_COLUMNS,
  tryRotate,
  type ActivePiece,
  type PieceType,
} from "./tetris-pieces";

const never = () => 0;

/** A board from rows of text written bottom-aligned: "#" filled, "." empty. */
function boardOf(...rows: string[]): number[] {
  const board = emptyBoard();
  const top = 20 - rows.length;
  rows.forEach((text, r) => {
    Array.from(text).forEach((ch, c) => {
      if (ch === "#") board[(top + r) * TETRIS_COLUMNS + c] = 9;
    });
  });
  return board;
}

function playing(board: number[], piece: ActivePiece, extra: Partial<TetrisGame> = {}): TetrisGame {
  return { ...openTetris(), board, piece, next: "T", bag: [], phase: "playing", ...extra };
}

function sequence(values: number[]): () => number {
  let i = 0;
  return () => values[i++ % values.length] ?? 0;
}

describe("turning with horizontal kicks", () => {
  const wall = boardOf(...Array.from({ length: 20 }, () => "#########."));
  it.each([
    {
      name: "vertical I touching the right wall kicks one column left",
      board: emptyBoard(),
      piece: { type: "I", rotation: 1, row: 5, column: 7 },
      expected: { rotation: 2, row: 5, column: 6 },
    },
    {
      name: "counter-clockwise from rotation 0 wraps to rotation 3",
      board: emptyBoard(),
      piece: { type: "T", rotation: 0, row: 5, column: 3 },
      direction: -1 as const,
      expected: { rotation: 3, row: 5, column: 3 },
    },
    {
      name: "an O turns in place",
      board: emptyBoard(),
      piece: { type: "O", rotation: 0, row: 0, column: 3 },
      expected: { rotation: 1, row: 0, column: 3 },
    },
    {
      name: "no kick of the five fits in a one-column shaft",
      board: wall,
      piece: { type: "I", rotation: 1, row: 0, column: 7 },
      expected: null,
    },
    {
      name: "a turn that would reach above row 0 fails: kicks are horizontal only",
      board: emptyBoard(),
      piece: { type: "I", rotation: 0, row: -1, column: 3 },
      expected: null,
    },
  ])("$name", ({ board, piece, direction, expected }) => {
    const start = piece as ActivePiece;
    expect(pieceFits(board, start)).toBe(true);
    const turned = tryRotate(board, start, direction ?? 1);
    expect(turned).toEqual(expected && { type: piece.type, ...expected });
  });

  it("leaves a blocked piece where it is and plays nothing", () => {
    const game = playing(wall, { type: "I", rotation: 1, row: 0, column: 7 });
    expect(rotate(game)).toEqual({ game, sounds: [] });
  });
});

describe("locking, clearing and scoring", () => {
  it("scores two rows with the level before the clear, then speeds up", () => {
    const board = boardOf("####..####", "####..####");
    const game = playing(board, { type: "O", rotation: 0, row: 18, column: 3 }, { lines: 9 });
    const { game: after, sounds } = fallStep(game, never);
    expect([after.score, after.lines, after.level]).toEqual([300, 11, 2]);
    expect(fallInterval(after.level)).toBe(665);
    expect(sounds).toEqual(["line"]);
    expect(after.board.every((cell) => cell === 0)).toBe(true);
  });

  it("scores a four-row clear at level 3 as 2,400", () => {
    const rows = Array.from({ length: 4 }, () => "#########.");
    const game = playing(
      boardOf(...rows),
      { type: "I", rotation: 1, row: 16, column: 7 },
      { level: 3, lines: 20 },
    );
    expect(fallStep(game, never).game.score).toBe(2400);
  });

  it("adds two points per row of a hard drop and locks without the lock sound", () => {
    const game = playing(emptyBoard(), { type: "O", rotation: 0, row: 3, column: 3 });
    const { game: after, sounds } = hardDrop(game, never);
    expect(after.score).toBe(30);
    expect(sounds).toEqual(["drop"]);
    expect(after.board[19 * TETRIS_COLUMNS + 4]).toBe(4);
  });

  it("locks at once on a soft drop that cannot move, adding nothing", () => {
    const game = playing(emptyBoard(), { type: "O", rotation: 0, row: 18, column: 3 });
    const { game: after, sounds } = softDrop(game, never);
    expect(after.score).toBe(0);
    expect(sounds).toEqual(["lock"]);
    expect(after.piece).toEqual({ type: "T", rotation: 0, row: 0, column: 3 });
  });

  it("ends the game when the next piece has no room at the spawn", () => {
    const board = boardOf(...Array.from({ length: 18 }, () => ".#########"));
    const game = playing(board, { type: "O", rotation: 0, row: 0, column: 2 }, { score: 40 });
    const { game: after, sounds } = fallStep(game, never);
    expect(after.phase).toBe("lost");
    expect(sounds).toEqual(["lock", "lose"]);
  });

  it.each([
    [0, 1, 0],
    [1, 1, 100],
    [2, 1, 300],
    [3, 2, 1000],
    [4, 3, 2400],
    [6, 1, 800],
    [-1, 5, 0],
    [1, 0, 100],
  ])("%i rows at level %i score %i", (rows, level, score) => {
    expect(lineClearScore(rows, level)).toBe(score);
  });

  it("keeps the order of the rows that stay", () => {
    const { board, cleared } = clearFullRows(boardOf("#.........", "##########", ".#........"));
    expect(cleared).toBe(1);
    expect(board).toEqual(boardOf("#.........", ".#........"));
  });

  it.each([
    [1, 720],
    [2, 665],
    [12, 115],
    [13, 90],
    [40, 90],
  ])("falls every step at level %i after %i ms", (level, ms) => {
    expect(fallInterval(level)).toBe(ms);
  });
});

describe("the 7-bag", () => {
  it.each([
    ["always 0", () => 0],
    ["always just below 1", () => 0.999999],
    ["a mixed run", sequence([0.1, 0.9, 0.4, 0.6, 0.3, 0.75])],
  ])("shuffles a permutation of the seven with %s", (_name, random) => {
    expect([...shuffledBag(random)].sort()).toEqual([...PIECE_TYPES].sort());
  });

  it("holds each type once in seven draws from a bag boundary, and starts with two different", () => {
    const random = sequence([0.3, 0.8, 0.1, 0.55, 0.95, 0.2]);
    const started = newTetrisGame(openTetris(), random).game;
    expect(started.piece.type).not.toBe(started.next);
    let bag: readonly PieceType[] = [];
    const draws: PieceType[] = [];
    for (let i = 0; i < 14; i++) {
      const drawn = drawType(bag, random);
      draws.push(drawn.type);
      bag = drawn.bag;
    }
    expect(new Set(draws.slice(0, 7)).size).toBe(7);
    expect(new Set(draws.slice(7)).size).toBe(7);
  });
});

describe("keys and phases", () => {
  it.each([
    ["Enter", "ready", "newGame"],
    ["Enter", "lost", "newGame"],
    ["Enter", "playing", null],
    [" ", "ready", null],
    [" ", "playing", "hardDrop"],
    ["p", "ready", "pause"],
    ["P", "paused", "pause"],
    ["a", "playing", "left"],
    ["ArrowLeft", "paused", null],
    ["W", "playing", "rotate"],
    ["S", "playing", "softDrop"],
    ["x", "playing", null],
  ] as const)("%j in %s → %s", (key, phase, action) => {
    expect(tetrisKeyAction(key, phase)).toBe(action);
  });

  it("only plays the pause sound when paused from ready", () => {
    const game = openTetris();
    expect(togglePause(game)).toEqual({ game, sounds: ["pause"] });
  });
});
