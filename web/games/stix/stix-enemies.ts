import {
  cellIndex,
  draw,
  LINE,
  OPEN,
  onField,
  STIX_WIDTH,
  TRAIL,
  wholeCell,
  type BorderEnemy,
  type FieldEnemy,
  type StixGame,
} from "./stix-level";
import { REVERSE_DIRECTION, type GameDirection } from "../arrow-keys";

// How the enemies reach: the field enemies' touch cells and the border enemies' walk.

const TOUCH_OFFSETS: readonly (readonly [number, number])[] = [
  [0, 0],
  [0, -1],
  [0, 1],
  [-1, 0],
  [1, 0],
  [1, 1],
];

/** Every open or trail cell that a field enemy covers, each once; also the enemies' drawn shape. */
export function fieldEnemyCells(game: Pick<StixGame, "tiles" | "enemies">): number[] {
  const cells = new Set<number>();
  for (const enemy of game.enemies) {
    const x = wholeCell(enemy.x);
    const y = wholeCell(enemy.y);
    for (const [dx, dy] of TOUCH_OFFSETS) {
      if (!onField(x + dx, y + dy)) continue;
      const cell = cellIndex(x + dx, y + dy);
      const value = game.tiles[cell];
      if (value === OPEN || value === TRAIL) cells.add(cell);
    }
  }
  return [...cells];
}

export function enemyTouchesTrail(game: Pick<StixGame, "tiles" | "enemies" | "trail">): boolean {
  return game.trail.length > 0 && fieldEnemyCells(game).some((c) => game.tiles[c] === TRAIL);
}

export function isOpenAt(tiles: readonly number[], x: number, y: number): boolean {
  const cx = wholeCell(x);
  const cy = wholeCell(y);
  return onField(cx, cy) && tiles[cellIndex(cx, cy)] === OPEN;
}

/** Now and then a field enemy changes its course: each component may flip and gets a new pace. */
export function turnFieldEnemy(enemy: FieldEnemy, speed: number, random: () => number): void {
  const turned = (v: number) => {
    const sign = draw(random) < 0.74 ? Math.sign(v) || 1 : -(Math.sign(v) || 1);
    return sign * speed * (0.85 + 0.3 * draw(random));
  };
  enemy.vx = turned(enemy.vx);
  enemy.vy = turned(enemy.vy);
}

/** Half a tick's move: bounce off what is not open on each axis, then move if the way is open. */
export function halfStepFieldEnemy(enemy: FieldEnemy, tiles: readonly number[]): void {
  if (!isOpenAt(tiles, enemy.x + enemy.vx / 2, enemy.y)) enemy.vx = -enemy.vx;
  if (!isOpenAt(tiles, enemy.x, enemy.y + enemy.vy / 2)) enemy.vy = -enemy.vy;
  const x = enemy.x + enemy.vx / 2;
  const y = enemy.y + enemy.vy / 2;
  if (isOpenAt(tiles, x, y)) {
    enemy.x = x;
    enemy.y = y;
  }
}

const DIRECTIONS: readonly GameDirection[] = ["up", "down", "left", "right"];
const VECTORS: Record<GameDirection, readonly [number, number]> = {
  up: [0, -1],
  down: [0, 1],
  left: [-1, 0],
  right: [1, 0],
};

export function stixNeighbour(x: number, y: number, direction: GameDirection): [number, number] {
  const [dx, dy] = VECTORS[direction];
  return [x + dx, y + dy];
}

/** One cell along the safe lines, now and then turning off to a side line. */
export function walkBorderEnemy(
  enemy: BorderEnemy,
  tiles: readonly number[],
  turnPasses: () => boolean,
  random: () => number,
): void {
  const options = DIRECTIONS.filter((direction) => {
    const [x, y] = stixNeighbour(enemy.x, enemy.y, direction);
    return onField(x, y) && tiles[y * STIX_WIDTH + x] === LINE;
  });
  const back = REVERSE_DIRECTION[enemy.direction];
  const sides = options.filter((d) => d !== enemy.direction && d !== back);
  let direction: GameDirection | undefined;
  if (sides.length > 0 && turnPasses()) {
    direction = sides[Math.min(sides.length - 1, Math.floor(draw(random) * sides.length))];
  } else if (options.includes(enemy.direction)) {
    direction = enemy.direction;
  } else {
    direction = sides[0] ?? options[0];
  }
  if (!direction) return;
  [enemy.x, enemy.y] = stixNeighbour(enemy.x, enemy.y, direction);
  enemy.direction = direction;
}
