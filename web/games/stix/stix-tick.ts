import type { GameDirection } from "../arrow-keys";
import { closeTrail } from "./stix-close";
import {
  enemyTouchesTrail,
  halfStepFieldEnemy,
  stixNeighbour,
  turnFieldEnemy,
  walkBorderEnemy,
} from "./stix-enemies";
import {
  cellIndex,
  draw,
  LINE,
  onField,
  OPEN,
  STIX_START,
  STIX_WIDTH,
  stixLevelParams,
  TRAIL,
  type StixBonusKind,
  type StixGame,
} from "./stix-level";

// One 105 ms tick of the area-claiming game: bonus, player, field enemies, border enemies, catch.

export type StixEvent =
  "idle" | "move" | "draw" | "bonus" | "capture" | "level" | "won" | "shield" | "hit";

export interface StixTickResult {
  game: StixGame;
  event: StixEvent;
}

const BONUS_KINDS: readonly StixBonusKind[] = ["points", "shield", "freeze"];
const BONUS_LIFETIME = 110;
const BONUS_POINTS = 500;
const FREEZE_TICKS = 55;
const INVULNERABLE_TICKS = 12;

/** A hit: the trail is lost and the player goes back to the start; a shield takes it if held. */
export function loseLifeOrShield(game: StixGame): StixTickResult {
  const tiles = [...game.tiles];
  for (const cell of game.trail) tiles[cell] = OPEN;
  const shielded = game.shield > 0;
  const lives = shielded ? game.lives : game.lives - 1;
  return {
    game: {
      ...game,
      tiles,
      trail: [],
      drawing: false,
      slowCut: false,
      player: { ...STIX_START },
      shield: shielded ? 0 : game.shield,
      lives,
      invulnerable: INVULNERABLE_TICKS,
      status: lives <= 0 ? "lost" : game.status,
    },
    event: shielded ? "shield" : "hit",
  };
}

function borderEnemies(game: StixGame) {
  return [game.quark, ...game.lineEnemies];
}

/** Safe-line cells more than 3 steps from the player and not under a border enemy. */
export function bonusCandidates(game: StixGame): number[] {
  const guarded = new Set(borderEnemies(game).map((e) => cellIndex(e.x, e.y)));
  const candidates: number[] = [];
  game.tiles.forEach((value, cell) => {
    if (value !== LINE || guarded.has(cell)) return;
    const x = cell % STIX_WIDTH;
    const y = Math.floor(cell / STIX_WIDTH);
    if (Math.abs(x - game.player.x) + Math.abs(y - game.player.y) > 3) candidates.push(cell);
  });
  return candidates;
}

function placeBonus(game: StixGame, random: () => number): void {
  if (game.bonus && game.bonus.expiresAt < game.ticks) game.bonus = null;
  if (game.bonus || game.ticks < game.nextBonusTick) return;
  const candidates = bonusCandidates(game);
  if (candidates.length > 0) {
    const cell = candidates[Math.floor(draw(random) * candidates.length)] as number;
    const kind = BONUS_KINDS[Math.floor(draw(random) * 3)] ?? "points";
    game.bonus = { cell, kind, expiresAt: game.ticks + BONUS_LIFETIME };
  }
  game.nextBonusTick =
    game.ticks + Math.max(72, 112 - 2 * game.level) + Math.floor(draw(random) * 45);
}

function collectBonus(game: StixGame, cell: number): boolean {
  const bonus = game.bonus;
  if (!bonus || bonus.cell !== cell) return false;
  if (bonus.kind === "points") game.score += BONUS_POINTS;
  else if (bonus.kind === "shield") game.shield = 1;
  else game.freezeTicks = FREEZE_TICKS;
  game.bonus = null;
  return true;
}

type Step = StixEvent | { end: StixTickResult };

function stepPlayer(game: StixGame, direction: GameDirection, slow: boolean): Step {
  const [x, y] = stixNeighbour(game.player.x, game.player.y, direction);
  if (!onField(x, y)) return "move";
  const cell = cellIndex(x, y);
  const target = game.tiles[cell];
  if (target !== OPEN && target !== LINE) return "move";
  if (game.drawing && game.slowCut && game.ticks % 2 !== 0) return "move";
  if (!game.drawing && target === OPEN) {
    game.drawing = true;
    game.slowCut = slow;
  }
  game.player = { x, y };
  let event: StixEvent = collectBonus(game, cell) ? "bonus" : "move";
  if (target === OPEN) {
    game.tiles[cell] = TRAIL;
    game.trail.push(cell);
    event = "draw";
  } else if (game.trail.length > 0) {
    if (enemyTouchesTrail(game)) return { end: loseLifeOrShield(game) };
    return { end: closeTrail(game) };
  }
  return event;
}

function moveFieldEnemies(game: StixGame, random: () => number): StixTickResult | null {
  const params = stixLevelParams(game.level);
  for (let i = 0; i < game.enemies.length; i++) {
    if (enemyTouchesTrail(game)) return loseLifeOrShield(game);
    if (game.freezeTicks > 0) continue;
    const enemy = { ...(game.enemies[i] as (typeof game.enemies)[number]) };
    game.enemies[i] = enemy;
    if (game.level >= 2 && draw(random) < params.turnChance) {
      turnFieldEnemy(enemy, params.fieldSpeed, random);
    }
    for (let half = 0; half < 2; half++) {
      halfStepFieldEnemy(enemy, game.tiles);
      if (enemyTouchesTrail(game)) return loseLifeOrShield(game);
    }
  }
  return null;
}

function moveBorderEnemies(game: StixGame, random: () => number): void {
  if (game.ticks % 2 !== 0 || game.freezeTicks > 0) return;
  const { lineTurnChance } = stixLevelParams(game.level);
  const turnPasses =
    game.level === 1 ? () => game.ticks % 12 === 0 : () => draw(random) < lineTurnChance;
  game.quark = { ...game.quark };
  game.lineEnemies = game.lineEnemies.map((e) => ({ ...e }));
  for (const enemy of borderEnemies(game)) walkBorderEnemy(enemy, game.tiles, turnPasses, random);
}

export function stixTick(
  current: StixGame,
  direction: GameDirection | null,
  slow: boolean,
  random: () => number,
): StixTickResult {
  if (current.status !== "playing") return { game: current, event: "idle" };
  const game: StixGame = {
    ...current,
    tiles: [...current.tiles],
    trail: [...current.trail],
    enemies: [...current.enemies],
    ticks: current.ticks + 1,
    invulnerable: Math.max(0, current.invulnerable - 1),
    freezeTicks: Math.max(0, current.freezeTicks - 1),
  };
  placeBonus(game, random);
  let event: StixEvent = "move";
  if (direction) {
    const step = stepPlayer(game, direction, slow);
    if (typeof step !== "string") return step.end;
    event = step;
  }
  const hit = moveFieldEnemies(game, random);
  if (hit) return hit;
  moveBorderEnemies(game, random);
  const caught = borderEnemies(game).some((e) => e.x === game.player.x && e.y === game.player.y);
  if (!game.drawing && game.invulnerable === 0 && caught) return loseLifeOrShield(game);
  return { game, event };
}
