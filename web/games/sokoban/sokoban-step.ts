import type { SokobanLevel } from "./sokoban-levels";

// One step of the player, pushing at most one box.

export type SokobanDirection = "up" | "down" | "left" | "right";

export interface SokobanPosition {
  player: number;
  boxes: readonly number[];
  moves: number;
  pushes: number;
}

const VECTORS: Record<SokobanDirection, readonly [number, number]> = {
  up: [-1, 0],
  down: [1, 0],
  left: [0, -1],
  right: [0, 1],
};

export function startPosition(level: SokobanLevel): SokobanPosition {
  return { player: level.player, boxes: level.boxes, moves: 0, pushes: 0 };
}

/** The cell one step away, or −1 outside the level's rectangle or on a wall. */
function openCell(level: SokobanLevel, cell: number, [dr, dc]: readonly [number, number]): number {
  const row = Math.floor(cell / level.width) + dr;
  const column = (cell % level.width) + dc;
  if (row < 0 || row >= level.height || column < 0 || column >= level.width) return -1;
  const target = row * level.width + column;
  return level.walls[target] ? -1 : target;
}

export function stepSokoban(
  level: SokobanLevel,
  position: SokobanPosition,
  direction: SokobanDirection,
): { position: SokobanPosition; moved: boolean; pushed: boolean } {
  const vector = VECTORS[direction];
  const still = { position, moved: false, pushed: false };
  const target = openCell(level, position.player, vector);
  if (target < 0) return still;
  const boxIndex = position.boxes.indexOf(target);
  if (boxIndex < 0) {
    return {
      position: { ...position, player: target, moves: position.moves + 1 },
      moved: true,
      pushed: false,
    };
  }
  const beyond = openCell(level, target, vector);
  if (beyond < 0 || position.boxes.includes(beyond)) return still;
  const boxes = position.boxes.map((box, i) => (i === boxIndex ? beyond : box));
  return {
    position: { player: target, boxes, moves: position.moves + 1, pushes: position.pushes + 1 },
    moved: true,
    pushed: true,
  };
}

export function isSolved(level: SokobanLevel, position: SokobanPosition): boolean {
  return level.goals.every((goal) => position.boxes.includes(goal));
}
