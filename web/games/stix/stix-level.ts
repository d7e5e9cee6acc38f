import type { GameDirection } from "../arrow-keys";

// The area-claiming game's field, its records and how a level starts.

export const STIX_WIDTH = 28;
export const STIX_HEIGHT = 20;
export const STIX_INNER_CELLS = 468;
export const STIX_TARGET_PERCENT = 75;
export const STIX_LEVELS = 20;
export const STIX_START_LIVES = 3;
export const STIX_MAX_LIVES = 5;
export const STIX_TICK_MS = 105;
export const STIX_START = { x: 14, y: 19 } as const;

/** Cell values. */
export const OPEN = 0;
export const LINE = 1;
export const CLAIMED = 2;
export const CLAIMED_SLOW = 3;
export const TRAIL = 4;

export interface StixPoint {
  x: number;
  y: number;
}

/** A field enemy: fractional position and velocity in cells per tick. */
export interface FieldEnemy extends StixPoint {
  vx: number;
  vy: number;
}

export interface BorderEnemy extends StixPoint {
  direction: GameDirection;
}

export type StixBonusKind = "points" | "shield" | "freeze";

export interface StixBonus {
  cell: number;
  kind: StixBonusKind;
  expiresAt: number;
}

export type StixStatus = "playing" | "level" | "won" | "lost";

export interface StixGame {
  tiles: number[];
  player: StixPoint;
  enemies: FieldEnemy[];
  quark: BorderEnemy;
  lineEnemies: BorderEnemy[];
  bonus: StixBonus | null;
  nextBonusTick: number;
  shield: number;
  freezeTicks: number;
  trail: number[];
  drawing: boolean;
  slowCut: boolean;
  ticks: number;
  invulnerable: number;
  lives: number;
  score: number;
  level: number;
  percent: number;
  status: StixStatus;
}

export interface StixLevelParams {
  fieldEnemies: number;
  borderEnemies: number;
  fieldSpeed: number;
  turnChance: number;
  lineTurnChance: number;
}

export function stixLevel(level: number): number {
  const whole = Number.isFinite(level) ? Math.floor(level) : 1;
  return Math.min(STIX_LEVELS, Math.max(1, whole));
}

export function stixLevelParams(level: number): StixLevelParams {
  const g = stixLevel(level);
  return {
    fieldEnemies: 1 + (g >= 5 ? 1 : 0) + (g >= 13 ? 1 : 0),
    borderEnemies: 1 + (g >= 8 ? 1 : 0) + (g >= 16 ? 1 : 0),
    fieldSpeed: 0.22 + 0.004 * g,
    turnChance: Math.min(0.24, 0.055 + 0.009 * g),
    lineTurnChance: Math.min(0.4, 0.12 + 0.014 * g),
  };
}

export function cellIndex(x: number, y: number): number {
  return y * STIX_WIDTH + x;
}

export function onField(x: number, y: number): boolean {
  return x >= 0 && x < STIX_WIDTH && y >= 0 && y < STIX_HEIGHT;
}

/** A fractional position's cell: the nearest whole cell, halves upward. */
export function wholeCell(value: number): number {
  return Math.floor(value + 0.5);
}

/** A uniform random number held to [0, 0.999999]. */
export function draw(random: () => number): number {
  return Math.min(0.999999, Math.max(0, random()));
}

const ENEMY_STARTS: readonly (readonly [number, number])[] = [
  [0.24, 0.48],
  [0.68, 0.6],
  [0.34, 0.3],
];

const FURTHER_BORDER_ENEMIES: readonly BorderEnemy[] = [
  { x: 27, y: 19, direction: "left" },
  { x: 27, y: 0, direction: "down" },
];

function startVelocity(speed: number, random: () => number): number {
  const magnitude = speed * (0.85 + 0.3 * draw(random));
  return draw(random) < 0.5 ? -magnitude : magnitude;
}

function fieldEnemiesOf(level: number, random: () => number): FieldEnemy[] {
  if (level === 1) return [{ x: 6.72, y: 9.6, vx: 0.2, vy: 0.19 }];
  const { fieldEnemies, fieldSpeed } = stixLevelParams(level);
  return ENEMY_STARTS.slice(0, fieldEnemies).map(([fx, fy]) => {
    const x = wholeCell(STIX_WIDTH * fx + (draw(random) - 0.5) * 5);
    const y = wholeCell(STIX_HEIGHT * fy + (draw(random) - 0.5) * 4);
    return { x, y, vx: startVelocity(fieldSpeed, random), vy: startVelocity(fieldSpeed, random) };
  });
}

export function firstBonusTick(level: number, random: () => number): number {
  return Math.max(48, 84 - 2 * level) + Math.floor(draw(random) * 42);
}

export function newStixLevel(
  level: number,
  score: number,
  lives: number,
  random: () => number,
): StixGame {
  const g = stixLevel(level);
  const tiles: number[] = [];
  for (let y = 0; y < STIX_HEIGHT; y++) {
    for (let x = 0; x < STIX_WIDTH; x++) {
      const edge = x === 0 || y === 0 || x === STIX_WIDTH - 1 || y === STIX_HEIGHT - 1;
      tiles.push(edge ? LINE : OPEN);
    }
  }
  const { borderEnemies } = stixLevelParams(g);
  return {
    tiles,
    player: { ...STIX_START },
    enemies: fieldEnemiesOf(g, random),
    quark: { x: 0, y: 0, direction: "right" },
    lineEnemies: FURTHER_BORDER_ENEMIES.slice(0, borderEnemies - 1).map((e) => ({ ...e })),
    bonus: null,
    nextBonusTick: firstBonusTick(g, random),
    shield: g >= 8 ? 1 : 0,
    freezeTicks: 0,
    trail: [],
    drawing: false,
    slowCut: false,
    ticks: 0,
    invulnerable: 0,
    lives,
    score,
    level: g,
    percent: 0,
    status: "playing",
  };
}

/** The picture of a level as the page serves it. */
export function stixPicturePath(level: number): string {
  return `/stix/level-${String(stixLevel(level)).padStart(2, "0")}.webp`;
}
