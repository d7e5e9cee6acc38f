import { describe, expect, it } from "vitest";
import { closeTrail } from "./stix-close";
import { fieldEnemyCells } from "./stix-enemies";
import {
  CLAIMED,
  CLAIMED_SLOW,
  LINE,
  newStixLevel,
  OPEN,
  stixLevelParams,
  stixPicturePath,
  TRAIL,
  type StixGame,
} from "./stix-level";
import { bonusCandidates, stixTick } from "./stix-tick";

const zero = () => 0;
const at = (x: number, y: number) => y * 28 + x;

/** A level-1 game with the given trail drawn (cells set to TRAIL) and the player at its end. */
function withTrail(cells: [number, number][], extra: Partial<StixGame> = {}): StixGame {
  const game = { ...newStixLevel(1, 0, 3, zero), nextBonusTick: 10_000, ...extra };
  const tiles = [...game.tiles];
  const trail = cells.map(([x, y]) => at(x, y));
  for (const cell of trail) tiles[cell] = TRAIL;
  const [x, y] = cells[cells.length - 1] ?? [14, 19];
  return { ...game, tiles, trail, drawing: true, player: { x, y } };
}

const column = (x: number, from: number, to: number): [number, number][] =>
  Array.from({ length: to - from + 1 }, (_, i) => [x, from + i]);

describe("levels", () => {
  it.each([
    [
      1,
      {
        fieldEnemies: 1,
        borderEnemies: 1,
        fieldSpeed: 0.224,
        turnChance: 0.064,
        lineTurnChance: 0.134,
      },
    ],
    [5, { fieldEnemies: 2, borderEnemies: 1 }],
    [8, { fieldEnemies: 2, borderEnemies: 2 }],
    [13, { fieldEnemies: 3, borderEnemies: 2 }],
    [16, { fieldEnemies: 3, borderEnemies: 3 }],
    [
      20,
      {
        fieldEnemies: 3,
        borderEnemies: 3,
        fieldSpeed: 0.3,
        turnChance: 0.235,
        lineTurnChance: 0.4,
      },
    ],
    [0, { fieldEnemies: 1, borderEnemies: 1, fieldSpeed: 0.224 }],
    [99, { fieldEnemies: 3, fieldSpeed: 0.3 }],
  ])("level %i", (level, expected) => {
    const params = stixLevelParams(level);
    for (const [key, value] of Object.entries(expected)) {
      expect(params[key as keyof typeof params]).toBeCloseTo(value, 9);
    }
  });

  it("starts level 1 with one fixed field enemy, one border enemy and no shield", () => {
    const game = newStixLevel(1, 0, 3, zero);
    expect(game.enemies).toEqual([{ x: 6.72, y: 9.6, vx: 0.2, vy: 0.19 }]);
    expect([game.quark, game.lineEnemies, game.shield, game.nextBonusTick]).toEqual([
      { x: 0, y: 0, direction: "right" },
      [],
      0,
      82,
    ]);
    expect(game.tiles.filter((t) => t === LINE)).toHaveLength(92);
  });

  it("carries score and lives, adds enemies and gives a shield from level 8", () => {
    const seven = newStixLevel(7, 900, 4, () => 0.5);
    expect([seven.shield, seven.score, seven.lives, seven.enemies.length]).toEqual([0, 900, 4, 2]);
    expect(seven.enemies[0]).toMatchObject({ x: 7, y: 10 });
    const twenty = newStixLevel(20, 0, 3, () => 0.5);
    expect(twenty.shield).toBe(1);
    expect(twenty.lineEnemies).toEqual([
      { x: 27, y: 19, direction: "left" },
      { x: 27, y: 0, direction: "down" },
    ]);
    expect(stixPicturePath(20)).toBe("/stix/level-20.webp");
    expect(stixPicturePath(3)).toBe("/stix/level-03.webp");
  });
});

describe("closing a trail", () => {
  it("fills the side without the enemy, whatever its size", () => {
    const game = withTrail(column(10, 1, 18), { enemies: [{ x: 5, y: 9, vx: 0.2, vy: 0.2 }] });
    const { game: after, event } = closeTrail(game);
    expect(event).toBe("capture");
    expect([after.tiles[at(15, 5)], after.tiles[at(5, 5)], after.tiles[at(10, 5)]]).toEqual([
      CLAIMED,
      OPEN,
      LINE,
    ]);
    expect([after.score, after.percent, after.trail, after.drawing]).toEqual([
      (16 * 18 + 18) * 10,
      65,
      [],
      false,
    ]);
  });

  it("with enemies on both sides fills the smaller side and removes its enemy", () => {
    const enemies = [
      { x: 5, y: 9, vx: 0.2, vy: 0.2 },
      { x: 23, y: 9, vx: 0.2, vy: 0.2 },
    ];
    const { game: after } = closeTrail(withTrail(column(20, 1, 18), { enemies }));
    expect(after.tiles[at(23, 5)]).toBe(CLAIMED);
    expect(after.tiles[at(5, 5)]).toBe(OPEN);
    expect(after.enemies).toEqual([enemies[0]]);
  });

  it("with no field enemy left fills all the open field", () => {
    const { game: after, event } = closeTrail(withTrail(column(20, 1, 18), { enemies: [] }));
    expect([after.percent, event]).toEqual([100, "level"]);
  });

  /** Every inner cell claimed but an open region of `open` cells holding the enemy, and a one-cell trail. */
  function nearlyDone(open: number, extra: Partial<StixGame> = {}) {
    const game = withTrail([[20, 10]], { enemies: [{ x: 3, y: 2, vx: 0.2, vy: 0.2 }], ...extra });
    const tiles = game.tiles.map((t, cell) => {
      const x = cell % 28;
      const y = Math.floor(cell / 28);
      const inner = x > 0 && x < 27 && y > 0 && y < 19;
      if (!inner || t === TRAIL) return t;
      return (y - 1) * 26 + (x - 1) < open ? OPEN : CLAIMED;
    });
    tiles[at(21, 10)] = OPEN;
    return closeTrail({ ...game, tiles });
  }

  it.each([
    [119, 75, "level"],
    [120, 74, "capture"],
  ])("with %i open cells left reaches %i %% (%s)", (open, percent, event) => {
    const result = nearlyDone(open);
    expect([result.game.percent, result.event, result.game.score]).toEqual([percent, event, 20]);
  });

  it("scores double and marks slow-mode claims", () => {
    const result = nearlyDone(120, { slowCut: true });
    expect([result.game.score, result.game.tiles[at(21, 10)], result.game.slowCut]).toEqual([
      40,
      CLAIMED_SLOW,
      false,
    ]);
  });

  it.each([
    [3, 3, 4, "level"],
    [6, 5, 5, "level"],
    [18, 2, 3, "level"],
    [4, 3, 3, "level"],
    [20, 3, 3, "won"],
  ])("completing level %i with %i lives leaves %i (%s)", (level, lives, left, status) => {
    const result = nearlyDone(10, { level, lives });
    expect([result.game.lives, result.game.status]).toEqual([left, status]);
  });
});

describe("a tick", () => {
  it("moves the player along safe lines and starts a trail into the open field", () => {
    const game = { ...newStixLevel(1, 0, 3, zero), freezeTicks: 100, nextBonusTick: 10_000 };
    const along = stixTick(game, "left", false, zero);
    expect([along.game.player, along.event]).toEqual([{ x: 13, y: 19 }, "move"]);
    const drawn = stixTick(along.game, "up", true, zero);
    expect([drawn.game.player, drawn.event, drawn.game.slowCut]).toEqual([
      { x: 13, y: 18 },
      "draw",
      true,
    ]);
    expect(drawn.game.trail).toEqual([at(13, 18)]);
    // Slow mode holds for the whole trail, moving only on even ticks.
    const odd = stixTick(drawn.game, "up", false, zero);
    expect(odd.game.player).toEqual({ x: 13, y: 18 });
    const even = stixTick(odd.game, "up", false, zero);
    expect(even.game.player).toEqual({ x: 13, y: 17 });
    expect(stixTick(game, "down", false, zero).game.player).toEqual({ x: 14, y: 19 });
  });

  it("closes a trail on a safe line and claims the enemy-free side", () => {
    const game = withTrail(column(2, 1, 18).reverse(), { freezeTicks: 100 });
    const { game: after, event } = stixTick({ ...game, player: { x: 2, y: 1 } }, "up", false, zero);
    expect(event).toBe("capture");
    expect(after.tiles[at(1, 5)]).toBe(CLAIMED);
    expect(after.drawing).toBe(false);
  });

  it("loses a life when a field enemy touches the trail, even a frozen one", () => {
    const game = withTrail(column(8, 10, 18), {
      freezeTicks: 100,
      enemies: [{ x: 7, y: 12, vx: 0.2, vy: 0.2 }],
    });
    const { game: after, event } = stixTick(game, null, false, zero);
    expect([event, after.lives, after.player, after.trail, after.invulnerable]).toEqual([
      "hit",
      2,
      { x: 14, y: 19 },
      [],
      12,
    ]);
    expect(after.tiles[at(8, 12)]).toBe(OPEN);
  });

  it("uses up a shield instead of a life, and ends the game with the last life", () => {
    const touching = { freezeTicks: 100, enemies: [{ x: 7, y: 12, vx: 0.2, vy: 0.2 }] };
    const shielded = stixTick(
      withTrail(column(8, 10, 18), { ...touching, shield: 1 }),
      null,
      false,
      zero,
    );
    expect([shielded.event, shielded.game.lives, shielded.game.shield]).toEqual(["shield", 3, 0]);
    const last = stixTick(
      withTrail(column(8, 10, 18), { ...touching, lives: 1 }),
      null,
      false,
      zero,
    );
    expect([last.event, last.game.status]).toEqual(["hit", "lost"]);
    expect(stixTick(last.game, "up", false, zero)).toEqual({ game: last.game, event: "idle" });
  });

  it("bounces field enemies off everything but the open field", () => {
    let game: StixGame = { ...newStixLevel(1, 0, 3, zero), nextBonusTick: 10_000 };
    for (let i = 0; i < 400; i++) {
      game = stixTick(game, null, false, zero).game;
      const [enemy] = game.enemies;
      expect(game.tiles[Math.floor(enemy!.y + 0.5) * 28 + Math.floor(enemy!.x + 0.5)]).toBe(OPEN);
    }
  });

  it("draws a field enemy's touch cells: itself, four neighbours and below right", () => {
    const game = { ...newStixLevel(1, 0, 3, zero), enemies: [{ x: 1.4, y: 1.5, vx: 0, vy: 0 }] };
    expect(fieldEnemyCells(game).sort((a, b) => a - b)).toEqual(
      [at(1, 1), at(1, 2), at(2, 2), at(1, 3), at(2, 3)].sort((a, b) => a - b),
    );
  });

  it("walks border enemies on even ticks only, and they never catch a drawing player", () => {
    const game = { ...newStixLevel(1, 0, 3, zero), freezeTicks: 0, nextBonusTick: 10_000 };
    const first = stixTick(game, null, false, zero);
    expect(first.game.quark).toEqual({ x: 0, y: 0, direction: "right" });
    const second = stixTick(first.game, null, false, zero);
    expect(second.game.quark).toEqual({ x: 1, y: 0, direction: "right" });
    const drawing = withTrail([[3, 1]], {
      quark: { x: 2, y: 0, direction: "right" },
      ticks: 1,
      enemies: [],
    });
    const passed = stixTick(
      { ...drawing, player: { x: 3, y: 0 }, trail: [], drawing: true },
      null,
      false,
      zero,
    );
    expect(passed.event).not.toBe("hit");
    const caught = stixTick(
      { ...drawing, player: { x: 3, y: 0 }, trail: [], drawing: false },
      null,
      false,
      zero,
    );
    expect(caught.event).toBe("hit");
  });

  it("takes a side line on level 1 only every twelfth tick", () => {
    // A corner with a side line: the quark at (5, 0) heading right can turn down along x = 5.
    const base = withTrail([], { enemies: [], quark: { x: 5, y: 0, direction: "right" } });
    const tiles = [...base.tiles];
    for (let y = 1; y < 19; y++) tiles[at(5, y)] = LINE;
    const on = (ticks: number) =>
      stixTick({ ...base, tiles, drawing: false, ticks: ticks - 1 }, null, false, zero).game.quark;
    expect(on(12)).toEqual({ x: 5, y: 1, direction: "down" });
    expect(on(14)).toEqual({ x: 6, y: 0, direction: "right" });
  });
});

describe("bonuses", () => {
  it("appear on safe lines more than 3 steps from the player and not under a border enemy", () => {
    const game = newStixLevel(1, 0, 3, zero);
    const candidates = bonusCandidates(game);
    expect(candidates).toHaveLength(92 - 1 - 7);
    expect(candidates).not.toContain(at(0, 0));
    expect(candidates).not.toContain(at(11, 19));
    expect(candidates).toContain(at(10, 19));
  });

  it("come when due, last 110 ticks, and are collected on the line", () => {
    const game = { ...newStixLevel(1, 0, 3, zero), nextBonusTick: 1, freezeTicks: 100 };
    const placed = stixTick(game, null, false, zero).game;
    expect(placed.bonus).toEqual({ cell: at(1, 0), kind: "points", expiresAt: 111 });
    expect(placed.nextBonusTick).toBe(1 + 110);
    const kept = stixTick({ ...placed, ticks: 110, nextBonusTick: 10_000 }, null, false, zero).game;
    expect(kept.bonus).not.toBeNull();
    const gone = stixTick(kept, null, false, zero).game;
    expect(gone.bonus).toBeNull();
    const collecting = {
      ...placed,
      player: { x: 2, y: 0 },
      bonus: { cell: at(1, 0), kind: "freeze" as const, expiresAt: 111 },
    };
    const got = stixTick(collecting, "left", false, zero);
    expect([got.event, got.game.freezeTicks, got.game.bonus]).toEqual(["bonus", 55, null]);
  });
});
