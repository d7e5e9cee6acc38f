import type { GameDirection } from "../arrow-keys";
import { moveGhost, type MazeGhost } from "./maze-ghosts";
import {
  buildMaze,
  DOT,
  EMPTY,
  GHOST_HOMES,
  isWalkable,
  mazeNeighbour,
  PLAYER_START,
  POWER_PELLET,
} from "./maze-layout";

// One game of the maze as plain values: a level's start and one tick.

export type MazeStatus = "playing" | "level" | "lost";
export type MazeEvent = "pellet" | "power" | "fruit" | "ghost" | "hit" | "level";

export interface MazeGame {
  tiles: number[];
  player: number;
  direction: GameDirection | null;
  ghosts: MazeGhost[];
  score: number;
  level: number;
  lives: number;
  nextLifeScore: number;
  pellets: number;
  totalPellets: number;
  eaten: number;
  power: number;
  chain: number;
  invulnerable: number;
  fruit: boolean;
  fruitTile: number;
  fruitTicks: number;
  fruitStage: number;
  ticks: number;
  status: MazeStatus;
}

export const MAZE_MAX_LIVES = 5;
export const EXTRA_LIFE_EVERY = 10_000;
const POWER_TICKS = 42;
const FRUIT_TICKS = 48;
const INVULNERABLE_TICKS = 12;
const EATEN_GHOST_RECOVER = 12;
/** Pellets eaten before each of the level's two fruits, as shares of 100. */
const FRUIT_SHARES = [35, 70];

export function ghostCount(level: number): number {
  return level <= 2 ? 2 : level <= 5 ? 3 : 4;
}

function startRecover(place: number): number {
  return 3 + 4 * place;
}

function ghostsAtHome(count: number): MazeGhost[] {
  return GHOST_HOMES.slice(0, count).map((home, place) => ({
    tile: home,
    direction: null,
    home,
    recover: startRecover(place),
  }));
}

export function mazeInterval(level: number): number {
  return Math.max(142, 205 - (level - 1) * 9);
}

export function newMazeLevel(level = 1, score = 0, lives = 3): MazeGame {
  const tiles = buildMaze();
  const pellets = tiles.filter((t) => t === DOT || t === POWER_PELLET).length;
  return {
    tiles,
    player: PLAYER_START,
    direction: null,
    ghosts: ghostsAtHome(ghostCount(level)),
    score,
    level,
    lives,
    nextLifeScore: (Math.floor(score / EXTRA_LIFE_EVERY) + 1) * EXTRA_LIFE_EVERY,
    pellets,
    totalPellets: pellets,
    eaten: 0,
    power: 0,
    chain: 0,
    invulnerable: INVULNERABLE_TICKS,
    fruit: false,
    fruitTile: -1,
    fruitTicks: 0,
    fruitStage: 0,
    ticks: 0,
    status: "playing",
  };
}

function awardLives(game: MazeGame): void {
  while (game.score >= game.nextLifeScore) {
    game.lives = Math.min(MAZE_MAX_LIVES, game.lives + 1);
    game.nextLifeScore += EXTRA_LIFE_EVERY;
  }
}

function movePlayer(game: MazeGame, requested: GameDirection | null): void {
  const wanted = requested && mazeNeighbour(game.tiles, game.player, requested) >= 0;
  const direction = wanted ? requested : game.direction;
  if (!direction) return;
  const next = mazeNeighbour(game.tiles, game.player, direction);
  if (next < 0) return;
  game.player = next;
  game.direction = direction;
}

function eat(game: MazeGame): MazeEvent | null {
  let event: MazeEvent | null = null;
  const value = game.tiles[game.player];
  if (value === DOT || value === POWER_PELLET) {
    if (value === DOT) {
      game.score += 10;
      event = "pellet";
    } else {
      game.score += 50;
      game.power = POWER_TICKS;
      game.chain = 0;
      event = "power";
    }
    game.tiles[game.player] = EMPTY;
    game.pellets -= 1;
    game.eaten += 1;
  }
  if (game.fruit && game.fruitTile === game.player) {
    game.score += Math.min(500, 100 * game.level);
    game.fruit = false;
    event = "fruit";
  }
  return event;
}

function handOutFruit(game: MazeGame, random: () => number): void {
  if (game.fruit || game.fruitStage >= FRUIT_SHARES.length) return;
  const due = Math.ceil((game.totalPellets * (FRUIT_SHARES[game.fruitStage] ?? 100)) / 100);
  if (game.eaten < due) return;
  const ghostTiles = new Set(game.ghosts.map((g) => g.tile));
  const free: number[] = [];
  game.tiles.forEach((value, tile) => {
    if (!isWalkable(value) || tile === game.player || tile === game.fruitTile) return;
    if (!ghostTiles.has(tile)) free.push(tile);
  });
  if (free.length === 0) return;
  game.fruitTile = free[Math.min(free.length - 1, Math.floor(random() * free.length))] ?? -1;
  game.fruit = true;
  game.fruitTicks = FRUIT_TICKS;
  game.fruitStage += 1;
}

function loseLife(game: MazeGame): void {
  game.lives -= 1;
  game.power = 0;
  game.chain = 0;
  if (game.lives <= 0) {
    game.status = "lost";
    return;
  }
  game.player = PLAYER_START;
  game.direction = null;
  game.invulnerable = INVULNERABLE_TICKS;
  game.ghosts = ghostsAtHome(game.ghosts.length);
}

/** Moves the ghosts in turn; true when one of them cost a life. */
function meetGhosts(
  game: MazeGame,
  playerBefore: number,
  random: () => number,
): MazeEvent | "hit" | null {
  const moveTick = game.ticks % (game.level <= 3 ? 3 : 2) === 0;
  let event: MazeEvent | null = null;
  for (let i = 0; i < game.ghosts.length; i++) {
    const before = game.ghosts[i] as MazeGhost;
    const ghost = moveTick ? moveGhost(before, game, random) : before;
    game.ghosts[i] = ghost;
    if (ghost.recover > 0) continue;
    const moved = ghost.tile !== before.tile;
    const swapped = moved && ghost.tile === playerBefore && before.tile === game.player;
    if (ghost.tile !== game.player && !swapped) continue;
    if (game.power > 0) {
      game.score += Math.min(1600, 200 * 2 ** game.chain);
      game.chain += 1;
      game.ghosts[i] = {
        ...ghost,
        tile: ghost.home,
        direction: null,
        recover: EATEN_GHOST_RECOVER,
      };
      event = "ghost";
    } else if (game.invulnerable === 0) {
      loseLife(game);
      return "hit";
    }
  }
  return event;
}

export function mazeTick(
  current: MazeGame,
  requested: GameDirection | null,
  random: () => number,
): { game: MazeGame; event: MazeEvent | null } {
  if (current.status !== "playing") return { game: current, event: null };
  const game: MazeGame = {
    ...current,
    tiles: [...current.tiles],
    ghosts: [...current.ghosts],
    ticks: current.ticks + 1,
    power: Math.max(0, current.power - 1),
    invulnerable: Math.max(0, current.invulnerable - 1),
    fruitTicks: Math.max(0, current.fruitTicks - 1),
  };
  if (game.power === 0) game.chain = 0;
  if (game.fruit && game.fruitTicks === 0) game.fruit = false;
  const playerBefore = game.player;
  movePlayer(game, requested);
  let event = eat(game);
  handOutFruit(game, random);
  awardLives(game);
  const met = meetGhosts(game, playerBefore, random);
  if (met === "hit") return { game, event: "hit" };
  event = met ?? event;
  awardLives(game);
  if (game.pellets === 0) {
    game.status = "level";
    event = "level";
  }
  return { game, event };
}

/**
 * The request kept for the next tick: a turn waits until the player has taken it, so a turn pressed
 * before a junction is taken there; a hit drops it.
 */
export function pendingRequest(
  requested: GameDirection | null,
  game: MazeGame,
  event: MazeEvent | null,
): GameDirection | null {
  return event === "hit" || game.direction === requested ? null : requested;
}
