// Connect Four's board: 7 columns, 6 rows, row 0 at the top; 0 empty, 1 the player, 2 ZANTO.
export const CONNECT_COLUMNS = 7;
export const CONNECT_ROWS = 6;
export const PLAYER_DISC = 1;
export const COMPUTER_DISC = 2;

export type ConnectBoard = readonly number[];
export type ConnectOutcome = "player" | "computer" | "draw" | "playing";

/** Free columns are tried from the centre outwards, left before right. */
const COLUMN_ORDER = [3, 2, 4, 1, 5, 0, 6] as const;
const DIRECTIONS = [
  [0, 1],
  [1, 0],
  [1, 1],
  [1, -1],
] as const;

export function emptyConnectBoard(): number[] {
  return Array.from({ length: CONNECT_COLUMNS * CONNECT_ROWS }, () => 0);
}

export function dropDisc(
  board: ConnectBoard,
  column: number,
  piece: number,
): { board: ConnectBoard; row: number; placed: boolean } {
  if (!Number.isInteger(column) || column < 0 || column >= CONNECT_COLUMNS) {
    return { board, row: -1, placed: false };
  }
  for (let row = CONNECT_ROWS - 1; row >= 0; row -= 1) {
    const index = row * CONNECT_COLUMNS + column;
    if (board[index] === 0) {
      const next = [...board];
      next[index] = piece;
      return { board: next, row, placed: true };
    }
  }
  return { board, row: -1, placed: false };
}

export function hasFour(board: ConnectBoard, piece: number): boolean {
  const at = (row: number, column: number) =>
    row >= 0 && row < CONNECT_ROWS && column >= 0 && column < CONNECT_COLUMNS
      ? board[row * CONNECT_COLUMNS + column]
      : undefined;
  for (let row = 0; row < CONNECT_ROWS; row += 1) {
    for (let column = 0; column < CONNECT_COLUMNS; column += 1) {
      for (const [dr, dc] of DIRECTIONS) {
        if ([0, 1, 2, 3].every((step) => at(row + dr * step, column + dc * step) === piece)) {
          return true;
        }
      }
    }
  }
  return false;
}

export function isBoardDraw(board: ConnectBoard): boolean {
  return (
    board.every((cell) => cell !== 0) &&
    !hasFour(board, PLAYER_DISC) &&
    !hasFour(board, COMPUTER_DISC)
  );
}

export function connectFourOutcome(board: ConnectBoard): ConnectOutcome {
  if (hasFour(board, PLAYER_DISC)) return "player";
  if (hasFour(board, COMPUTER_DISC)) return "computer";
  return isBoardDraw(board) ? "draw" : "playing";
}

export function isColumnFull(board: ConnectBoard, column: number): boolean {
  return board[column] !== 0;
}

/** ZANTO's one-move rule: win if it can, else block the player's win, else nearest the centre. */
export function chooseComputerColumn(board: ConnectBoard): number {
  const free = COLUMN_ORDER.filter((column) => !isColumnFull(board, column));
  const completes = (piece: number) =>
    free.find((column) => hasFour(dropDisc(board, column, piece).board, piece));
  return completes(COMPUTER_DISC) ?? completes(PLAYER_DISC) ?? free[0] ?? -1;
}
