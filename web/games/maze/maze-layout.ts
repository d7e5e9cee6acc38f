import type { GameDirection } from "../arrow-keys";

// The maze: one fixed 19 × 19 layout for every level, and how one tile leads to the next.

export const MAZE_SIZE = 19;
export const MAZE_TILES = MAZE_SIZE * MAZE_SIZE;

/** Tile values. */
export const WALL = 0;
export const DOT = 1;
export const POWER_PELLET = 2;
export const EMPTY = 3;
export const HOUSE = 4;
export const DOOR = 5;

export const TUNNEL_ROW = 9;

export function mazeTile(x: number, y: number): number {
  return y * MAZE_SIZE + x;
}

export const PLAYER_START = mazeTile(9, 17);
export const GHOST_HOMES: readonly number[] = [
  mazeTile(8, 9),
  mazeTile(10, 9),
  mazeTile(8, 10),
  mazeTile(10, 10),
];

// "#" wall, "." dot, "o" power pellet, "-" empty, "H" ghost house, "=" door, "S" the player's
// start, "T" a tunnel end.
const LAYOUT = [
  "###################",
  "#o...............o#",
  "#.###.#######.###.#",
  "#.###.#######.###.#",
  "#.###.#######.###.#",
  "#.................#",
  "#.####-------####.#",
  "#.####-##=##-####.#",
  "#.####-#HHH#-####.#",
  "T.###.-#HHH#-.###.T",
  "#.###.-#HHH#-.###.#",
  "#.###.-#####-.###.#",
  "#.###.-------.###.#",
  "#.....###.###.....#",
  "#.###.###.###.###.#",
  "#.###.###.###.###.#",
  "#.###.###.###.###.#",
  "#o.......S.......o#",
  "###################",
];

const TILE_OF: Record<string, number> = {
  "#": WALL,
  ".": DOT,
  o: POWER_PELLET,
  "-": EMPTY,
  S: EMPTY,
  T: EMPTY,
  H: HOUSE,
  "=": DOOR,
};

export function buildMaze(): number[] {
  return LAYOUT.flatMap((row) => Array.from(row).map((ch) => TILE_OF[ch] ?? WALL));
}

export function isWalkable(value: number | undefined): boolean {
  return value === DOT || value === POWER_PELLET || value === EMPTY;
}

const VECTORS: Record<GameDirection, readonly [number, number]> = {
  up: [0, -1],
  down: [0, 1],
  left: [-1, 0],
  right: [1, 0],
};

/** The tile one step away without any test, wrapping through the tunnel; −1 off the maze. */
export function stepTile(tile: number, direction: GameDirection): number {
  const [dx, dy] = VECTORS[direction];
  let x = (tile % MAZE_SIZE) + dx;
  const y = Math.floor(tile / MAZE_SIZE) + dy;
  if (y === TUNNEL_ROW && x < 0) x = MAZE_SIZE - 1;
  else if (y === TUNNEL_ROW && x >= MAZE_SIZE) x = 0;
  if (x < 0 || x >= MAZE_SIZE || y < 0 || y >= MAZE_SIZE) return -1;
  return mazeTile(x, y);
}

/** The walkable tile one step away, or −1. */
export function mazeNeighbour(
  tiles: readonly number[],
  tile: number,
  direction: GameDirection,
): number {
  const next = stepTile(tile, direction);
  return next >= 0 && isWalkable(tiles[next]) ? next : -1;
}

/** Steps between two tiles, not through the tunnel. */
export function tileDistance(a: number, b: number): number {
  return (
    Math.abs((a % MAZE_SIZE) - (b % MAZE_SIZE)) +
    Math.abs(Math.floor(a / MAZE_SIZE) - Math.floor(b / MAZE_SIZE))
  );
}
