// The seven four-cell pieces, their turns and the board they fall on.

export const TETRIS_ROWS = 20;
export const TETRIS_COLUMNS = 10;

export const PIECE_TYPES = ["I", "J", "L", "O", "S", "T", "Z"] as const;
export type PieceType = (typeof PIECE_TYPES)[number];

/** The colour value a piece leaves in the board cells where it locks. */
export const PIECE_VALUES: Record<PieceType, number> = { I: 1, J: 2, L: 3, O: 4, S: 5, T: 6, Z: 7 };

type Offsets = readonly (readonly [number, number])[];

const O_TURN: Offsets = [
  [0, 1],
  [0, 2],
  [1, 1],
  [1, 2],
];

/** (row, column) offsets from the top-left corner of the piece's box, rotation 0 first. */
// prettier-ignore
const SHAPES: Record<PieceType, readonly Offsets[]> = {
  I: [
    [[1, 0], [1, 1], [1, 2], [1, 3]],
    [[0, 2], [1, 2], [2, 2], [3, 2]],
    [[2, 0], [2, 1], [2, 2], [2, 3]],
    [[0, 1], [1, 1], [2, 1], [3, 1]],
  ],
  J: [
    [[0, 0], [1, 0], [1, 1], [1, 2]],
    [[0, 1], [0, 2], [1, 1], [2, 1]],
    [[1, 0], [1, 1], [1, 2], [2, 2]],
    [[0, 1], [1, 1], [2, 0], [2, 1]],
  ],
  L: [
    [[0, 2], [1, 0], [1, 1], [1, 2]],
    [[0, 1], [1, 1], [2, 1], [2, 2]],
    [[1, 0], [1, 1], [1, 2], [2, 0]],
    [[0, 0], [0, 1], [1, 1], [2, 1]],
  ],
  O: [O_TURN, O_TURN, O_TURN, O_TURN],
  S: [
    [[0, 1], [0, 2], [1, 0], [1, 1]],
    [[0, 1], [1, 1], [1, 2], [2, 2]],
    [[1, 1], [1, 2], [2, 0], [2, 1]],
    [[0, 0], [1, 0], [1, 1], [2, 1]],
  ],
  T: [
    [[0, 1], [1, 0], [1, 1], [1, 2]],
    [[0, 1], [1, 1], [1, 2], [2, 1]],
    [[1, 0], [1, 1], [1, 2], [2, 1]],
    [[0, 1], [1, 0], [1, 1], [2, 1]],
  ],
  Z: [
    [[0, 0], [0, 1], [1, 1], [1, 2]],
    [[0, 2], [1, 1], [1, 2], [2, 1]],
    [[1, 0], [1, 1], [2, 1], [2, 2]],
    [[0, 1], [1, 0], [1, 1], [2, 0]],
  ],
};

export interface ActivePiece {
  type: PieceType;
  rotation: number;
  row: number;
  column: number;
}

/** Board cells in row-major order: 0 empty, else the colour value of a locked piece. */
export type TetrisBoard = readonly number[];

/** A type outside the seven is looked up as T. */
export function knownType(type: string): PieceType {
  return (PIECE_TYPES as readonly string[]).includes(type) ? (type as PieceType) : "T";
}

export function pieceValue(type: string): number {
  return PIECE_VALUES[knownType(type)];
}

export function wrapRotation(rotation: number): number {
  return ((Math.trunc(rotation) % 4) + 4) % 4;
}

export function pieceOffsets(type: string, rotation: number): Offsets {
  return SHAPES[knownType(type)][wrapRotation(rotation)] ?? O_TURN;
}

/** The four board cells of a piece as [row, column]. */
export function pieceCells(piece: ActivePiece): [number, number][] {
  return pieceOffsets(piece.type, piece.rotation).map(([dr, dc]) => [
    piece.row + dr,
    piece.column + dc,
  ]);
}

export function emptyBoard(): number[] {
  return new Array<number>(TETRIS_ROWS * TETRIS_COLUMNS).fill(0);
}

/** Every cell on the board and empty; there are no hidden rows above row 0. */
export function pieceFits(board: TetrisBoard, piece: ActivePiece): boolean {
  return pieceCells(piece).every(
    ([row, column]) =>
      row >= 0 &&
      row < TETRIS_ROWS &&
      column >= 0 &&
      column < TETRIS_COLUMNS &&
      board[row * TETRIS_COLUMNS + column] === 0,
  );
}

export function spawnPiece(type: PieceType): ActivePiece {
  return { type, rotation: 0, row: 0, column: 3 };
}

const KICKS = [0, -1, 1, -2, 2];

/** The turned piece with the first horizontal kick that fits, or null when none does. */
export function tryRotate(
  board: TetrisBoard,
  piece: ActivePiece,
  direction: 1 | -1,
): ActivePiece | null {
  const rotation = (wrapRotation(piece.rotation) + direction + 4) % 4;
  for (const kick of KICKS) {
    const candidate = { ...piece, rotation, column: piece.column + kick };
    if (pieceFits(board, candidate)) return candidate;
  }
  return null;
}

/** Drops every full row; the rest keep their order and empty rows fill up from the top. */
export function clearFullRows(board: TetrisBoard): { board: number[]; cleared: number } {
  const kept: number[][] = [];
  for (let row = 0; row < TETRIS_ROWS; row++) {
    const cells = board.slice(row * TETRIS_COLUMNS, (row + 1) * TETRIS_COLUMNS);
    if (!cells.every((cell) => cell !== 0)) kept.push(cells);
  }
  const cleared = TETRIS_ROWS - kept.length;
  const top = new Array<number>(cleared * TETRIS_COLUMNS).fill(0);
  return { board: top.concat(...kept), cleared };
}

const LINE_SCORES = [0, 100, 300, 500, 800];

export function lineClearScore(rows: number, level: number): number {
  const n = Math.min(4, Math.max(0, Math.trunc(rows)));
  return (LINE_SCORES[n] ?? 0) * Math.max(1, level);
}

export function fallInterval(level: number): number {
  return Math.max(90, 720 - (level - 1) * 55);
}

/** A freshly shuffled 7-bag. */
export function shuffledBag(random: () => number): PieceType[] {
  const bag: PieceType[] = [...PIECE_TYPES];
  for (let i = bag.length - 1; i > 0; i--) {
    const j = Math.min(i, Math.floor(random() * (i + 1)));
    [bag[i], bag[j]] = [bag[j] as PieceType, bag[i] as PieceType];
  }
  return bag;
}

/** Takes the bag's first type, refilling an empty bag first. */
export function drawType(
  bag: readonly PieceType[],
  random: () => number,
): { type: PieceType; bag: PieceType[] } {
  const source = bag.length > 0 ? bag : shuffledBag(random);
  const [type = "T", ...rest] = source;
  return { type, bag: rest };
}
