import {
  CLAIMED,
  CLAIMED_SLOW,
  LINE,
  OPEN,
  STIX_HEIGHT,
  STIX_INNER_CELLS,
  STIX_LEVELS,
  STIX_MAX_LIVES,
  STIX_TARGET_PERCENT,
  STIX_WIDTH,
  wholeCell,
  type StixGame,
} from "./stix-level";

// Closing a trail on a safe line: the side cut off from the enemies is claimed.

export type StixCloseEvent = "capture" | "level" | "won";

/** The open regions, each a list of cells, in the order their first cell is met. */
function openRegions(tiles: readonly number[]): number[][] {
  const region = new Array<number>(tiles.length).fill(-1);
  const regions: number[][] = [];
  for (let start = 0; start < tiles.length; start++) {
    if (tiles[start] !== OPEN || region[start] !== -1) continue;
    const cells = [start];
    region[start] = regions.length;
    for (let i = 0; i < cells.length; i++) {
      const cell = cells[i] as number;
      const x = cell % STIX_WIDTH;
      const near = [
        x > 0 ? cell - 1 : -1,
        x < STIX_WIDTH - 1 ? cell + 1 : -1,
        cell - STIX_WIDTH,
        cell + STIX_WIDTH,
      ];
      for (const next of near) {
        if (next < 0 || next >= tiles.length) continue;
        if (tiles[next] !== OPEN || region[next] !== -1) continue;
        region[next] = regions.length;
        cells.push(next);
      }
    }
    regions.push(cells);
  }
  return regions;
}

function claimedShare(tiles: readonly number[]): number {
  let taken = 0;
  for (let y = 1; y < STIX_HEIGHT - 1; y++) {
    for (let x = 1; x < STIX_WIDTH - 1; x++) if (tiles[y * STIX_WIDTH + x] !== OPEN) taken++;
  }
  return Math.min(100, Math.floor((100 * taken) / STIX_INNER_CELLS + 0.5));
}

/** Claims the side(s) without an enemy; when every side holds one, all but the largest. */
export function closeTrail(game: StixGame): { game: StixGame; event: StixCloseEvent } {
  const tiles = [...game.tiles];
  const regions = openRegions(tiles);
  const enemyCells = new Set(game.enemies.map((e) => wholeCell(e.y) * STIX_WIDTH + wholeCell(e.x)));
  const guarded = regions.map((cells) => cells.some((cell) => enemyCells.has(cell)));
  let filled: number[][];
  if (regions.length > 0 && guarded.every(Boolean)) {
    let largest = 0;
    regions.forEach((cells, i) => {
      if (cells.length > (regions[largest]?.length ?? 0)) largest = i;
    });
    filled = regions.filter((_, i) => i !== largest);
  } else {
    filled = regions.filter((_, i) => !guarded[i]);
  }
  const value = game.slowCut ? CLAIMED_SLOW : CLAIMED;
  let count = 0;
  for (const cells of filled) {
    for (const cell of cells) tiles[cell] = value;
    count += cells.length;
  }
  for (const cell of game.trail) tiles[cell] = LINE;
  const enemies = game.enemies.filter(
    (e) => tiles[wholeCell(e.y) * STIX_WIDTH + wholeCell(e.x)] === OPEN,
  );
  const score = game.score + (count + game.trail.length) * (game.slowCut ? 20 : 10);
  const percent = claimedShare(tiles);
  let { status, lives } = game;
  let event: StixCloseEvent = "capture";
  if (percent >= STIX_TARGET_PERCENT) {
    if (game.level >= STIX_LEVELS) {
      status = "won";
      event = "won";
    } else {
      status = "level";
      event = "level";
      if (game.level % 3 === 0) lives = Math.min(STIX_MAX_LIVES, lives + 1);
    }
  }
  return {
    game: {
      ...game,
      tiles,
      enemies,
      trail: [],
      drawing: false,
      slowCut: false,
      score,
      percent,
      status,
      lives,
    },
    event,
  };
}
