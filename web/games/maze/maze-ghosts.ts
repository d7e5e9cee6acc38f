import { REVERSE_DIRECTION, type GameDirection } from "../arrow-keys";
import { DOOR, HOUSE, MAZE_SIZE, mazeNeighbour, stepTile, tileDistance } from "./maze-layout";

// How a ghost moves: it waits out its recovery, leaves the house, then chases, retreats, flees
// or wanders.

export interface MazeGhost {
  tile: number;
  direction: GameDirection | null;
  home: number;
  /** Ghost moves left to wait before it may move. */
  recover: number;
}

export interface GhostSurroundings {
  tiles: readonly number[];
  player: number;
  ticks: number;
  power: number;
  level: number;
}

const DIRECTIONS: readonly GameDirection[] = ["up", "down", "left", "right"];
const CYCLE = 52;
const CHASE_TICKS = 40;

function pickIndex(random: () => number, count: number): number {
  return Math.min(count - 1, Math.floor(random() * count));
}

/** Among the options, those whose new tile is nearest (or farthest) from the target; ties random. */
function bestOption(
  options: readonly { direction: GameDirection; tile: number }[],
  target: number,
  farthest: boolean,
  random: () => number,
) {
  const score = (tile: number) => (farthest ? -1 : 1) * tileDistance(tile, target);
  const best = Math.min(...options.map((o) => score(o.tile)));
  const tied = options.filter((o) => score(o.tile) === best);
  return tied.length > 1 ? tied[pickIndex(random, tied.length)] : tied[0];
}

export function moveGhost(
  ghost: MazeGhost,
  around: GhostSurroundings,
  random: () => number,
): MazeGhost {
  if (ghost.recover > 0) return { ...ghost, recover: ghost.recover - 1 };
  const here = around.tiles[ghost.tile];
  if (here === HOUSE || here === DOOR) {
    const x = ghost.tile % MAZE_SIZE;
    const direction: GameDirection = x < 9 ? "right" : x > 9 ? "left" : "up";
    return { ...ghost, tile: stepTile(ghost.tile, direction), direction };
  }
  const open = DIRECTIONS.map((direction) => ({
    direction,
    tile: mazeNeighbour(around.tiles, ghost.tile, direction),
  })).filter((o) => o.tile >= 0);
  const back = ghost.direction ? REVERSE_DIRECTION[ghost.direction] : null;
  const forward = open.filter((o) => o.direction !== back);
  const options = forward.length > 0 ? forward : open;
  if (options.length === 0) return ghost;
  const target = around.ticks % CYCLE < CHASE_TICKS ? around.player : ghost.home;
  let choice;
  if (around.power > 0) {
    choice = bestOption(options, target, true, random);
  } else if (random() < Math.min(0.72, 0.35 + 0.04 * around.level)) {
    choice = bestOption(options, target, false, random);
  } else {
    choice = options[pickIndex(random, options.length)];
  }
  if (!choice) return ghost;
  return { ...ghost, tile: choice.tile, direction: choice.direction };
}
