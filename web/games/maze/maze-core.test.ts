import { describe, expect, it } from "vitest";
import type { GameDirection } from "../arrow-keys";
import { moveGhost, type MazeGhost } from "./maze-ghosts";
import {
  ghostCount,
  mazeInterval,
  mazeTick,
  newMazeLevel,
  pendingRequest,
  type MazeGame,
} from "./maze-game";
import {
  buildMaze,
  DOT,
  EMPTY,
  isWalkable,
  mazeNeighbour,
  mazeTile,
  POWER_PELLET,
} from "./maze-layout";

const zero = () => 0;
const t = mazeTile;

/** A level-1 game past its start protection, the player at (x, y), ghosts far away in the house. */
function game(x: number, y: number, extra: Partial<MazeGame> = {}): MazeGame {
  return { ...newMazeLevel(), player: t(x, y), invulnerable: 0, ...extra };
}

const ghostAt = (tile: number, direction: GameDirection | null = null, recover = 0): MazeGhost => ({
  tile,
  direction,
  home: t(8, 9),
  recover,
});

describe("the maze", () => {
  it("holds 110 pellets on 137 walkable tiles", () => {
    const tiles = buildMaze();
    expect(tiles.filter((v) => v === DOT)).toHaveLength(106);
    expect(tiles.filter((v) => v === POWER_PELLET)).toHaveLength(4);
    expect(tiles.filter(isWalkable)).toHaveLength(137);
    expect(newMazeLevel().pellets).toBe(110);
  });

  it.each([
    [0, 9, "left", t(18, 9)],
    [18, 9, "right", t(0, 9)],
    [1, 1, "up", -1],
    [1, 1, "left", -1],
    [9, 6, "down", -1],
    [9, 17, "left", t(8, 17)],
    [1, 17, "down", -1],
  ] as const)("from (%i, %i) going %s reaches %i", (x, y, direction, tile) => {
    expect(mazeNeighbour(buildMaze(), t(x, y), direction)).toBe(tile);
  });

  it.each([
    [1, 2, 205],
    [3, 3, 187],
    [6, 4, 160],
    [8, 4, 142],
    [30, 4, 142],
  ])("level %i has %i ghosts and ticks every %i ms", (level, ghosts, ms) => {
    expect(ghostCount(level)).toBe(ghosts);
    expect(newMazeLevel(level).ghosts).toHaveLength(ghosts);
    expect(mazeInterval(level)).toBe(ms);
  });

  it("starts the ghosts at home one after another and the player protected", () => {
    const level = newMazeLevel(6, 12_340, 2);
    expect(level.ghosts.map((g) => g.recover)).toEqual([3, 7, 11, 15]);
    expect([level.invulnerable, level.nextLifeScore, level.lives]).toEqual([12, 20_000, 2]);
  });
});

describe("the player", () => {
  it("keeps a turn pending until the junction and does not stop for a turn into a wall", () => {
    let state = game(7, 17, { direction: "right" });
    let requested: GameDirection | null = "up";
    const path: number[] = [];
    for (let i = 0; i < 3; i++) {
      const { game: next, event } = mazeTick(state, requested, zero);
      requested = pendingRequest(requested, next, event);
      state = next;
      path.push(state.player);
    }
    expect(path).toEqual([t(8, 17), t(9, 17), t(9, 16)]);
    expect(requested).toBeNull();
  });

  it("wraps through the tunnel and eats what it walks over", () => {
    const { game: after, event } = mazeTick(game(0, 9, { direction: "left" }), null, zero);
    expect([after.player, event]).toEqual([t(18, 9), null]);
    const dot = mazeTick(game(3, 17, { direction: "left" }), null, zero);
    expect([dot.event, dot.game.score, dot.game.pellets, dot.game.eaten]).toEqual([
      "pellet",
      10,
      109,
      1,
    ]);
    expect(dot.game.tiles[t(2, 17)]).toBe(EMPTY);
    const power = mazeTick(game(2, 1, { direction: "left", chain: 3 }), null, zero);
    expect([power.event, power.game.score, power.game.power, power.game.chain]).toEqual([
      "power",
      50,
      42,
      0,
    ]);
  });

  it.each([
    [9_990, 3, 4, 20_000],
    [9_990, 5, 5, 20_000],
    [19_990, 4, 5, 30_000],
  ])(
    "with %i points and %i lives a dot leaves %i lives, the next at %i",
    (score, lives, left, next) => {
      const start = game(3, 17, {
        direction: "left",
        score,
        lives,
        nextLifeScore: Math.ceil((score + 1) / 10_000) * 10_000,
      });
      const { game: after } = mazeTick(start, null, zero);
      expect([after.lives, after.nextLifeScore]).toEqual([left, next]);
    },
  );

  it("hands out fruit with the 39th and the 77th pellet; uneaten, it is gone after 48 ticks", () => {
    const first = mazeTick(game(3, 17, { direction: "left", eaten: 38 }), null, zero).game;
    expect([first.fruit, first.fruitStage, first.fruitTicks]).toEqual([true, 1, 48]);
    let later: MazeGame = { ...first, direction: null };
    for (let i = 0; i < 48; i++) later = mazeTick(later, null, zero).game;
    expect([later.fruit, later.fruitStage]).toEqual([false, 1]);
    const early = mazeTick(
      game(3, 17, { direction: "left", eaten: 75, fruitStage: 1 }),
      null,
      zero,
    );
    expect(early.game.fruit).toBe(false);
    const second = mazeTick(
      game(3, 17, { direction: "left", eaten: 76, fruitStage: 1, fruitTile: t(5, 5) }),
      null,
      zero,
    );
    expect([second.game.fruit, second.game.fruitStage]).toEqual([true, 2]);
    expect(second.game.fruitTile).not.toBe(t(5, 5));
  });

  it("eats a fruit for 100 points a level, at most 500", () => {
    const fruit = { fruit: true, fruitTile: t(2, 17), fruitTicks: 10, direction: "left" as const };
    const tiles = buildMaze();
    tiles[t(2, 17)] = EMPTY;
    expect(mazeTick(game(3, 17, { ...fruit, tiles, level: 2 }), null, zero)).toMatchObject({
      event: "fruit",
      game: { score: 200, fruit: false },
    });
    expect(mazeTick(game(3, 17, { ...fruit, tiles, level: 9 }), null, zero).game.score).toBe(500);
  });
});

describe("ghosts", () => {
  it("scores 200, 400, 800 and 1,600 for four ghosts of one power phase, then 1,600 again", () => {
    // Tick 1 of level 1 is no move tick: the ghosts stand on the player's tile.
    const ghosts = [0, 1, 2, 3].map(() => ghostAt(t(9, 17)));
    const { game: after, event } = mazeTick(game(9, 17, { ghosts, power: 10 }), null, zero);
    expect([event, after.score, after.chain]).toEqual(["ghost", 3000, 4]);
    expect(after.ghosts.every((g) => g.tile === g.home && g.recover === 12)).toBe(true);
    const more = mazeTick(
      game(9, 17, { ghosts: [ghostAt(t(9, 17))], power: 10, chain: 4 }),
      null,
      zero,
    );
    expect(more.game.score).toBe(1600);
  });

  it("collide when they swap tiles with the player in one tick", () => {
    const ghosts = [ghostAt(t(6, 17), "left")];
    const start = game(5, 17, { direction: "right", ghosts, ticks: 2 });
    const { game: after, event } = mazeTick(start, null, zero);
    expect([event, after.lives, after.player, after.invulnerable]).toEqual([
      "hit",
      2,
      t(9, 17),
      12,
    ]);
    expect(after.ghosts).toEqual([{ tile: t(8, 9), direction: null, home: t(8, 9), recover: 3 }]);
  });

  it("pass through an invulnerable player, and a ghost still waiting never collides", () => {
    const invulnerable = game(9, 17, { ghosts: [ghostAt(t(9, 17))], invulnerable: 5 });
    expect(mazeTick(invulnerable, null, zero).event).toBeNull();
    const waiting = game(9, 17, { ghosts: [ghostAt(t(9, 17), null, 4)] });
    expect(mazeTick(waiting, null, zero).event).toBeNull();
  });

  it("end the game with the last life", () => {
    const { game: after } = mazeTick(
      game(9, 17, { ghosts: [ghostAt(t(9, 17))], lives: 1 }),
      null,
      zero,
    );
    expect([after.status, after.lives]).toEqual(["lost", 0]);
    expect(mazeTick(after, "up", zero)).toEqual({ game: after, event: null });
  });

  it("lose the life first when the last pellet falls in a tick with a hit; the level ends next tick", () => {
    const start = game(3, 17, { direction: "left", pellets: 1, ghosts: [ghostAt(t(2, 17))] });
    const hit = mazeTick(start, null, zero);
    expect([hit.event, hit.game.pellets, hit.game.status]).toEqual(["hit", 0, "playing"]);
    const next = mazeTick(hit.game, null, zero);
    expect([next.event, next.game.status]).toEqual(["level", "level"]);
  });

  it.each([
    ["counts down its recovery", ghostAt(t(8, 9), null, 2), {}, { tile: t(8, 9), recover: 1 }],
    [
      "leaves the house to the right, then up through the door",
      ghostAt(t(8, 10)),
      {},
      { tile: t(9, 10), direction: "right" },
    ],
    ["steps up out of the door", ghostAt(t(9, 7)), {}, { tile: t(9, 6), direction: "up" }],
    [
      "chases the player when the draw says so",
      ghostAt(t(12, 6), "right"),
      {},
      { tile: t(12, 7), direction: "down" },
    ],
    [
      "wanders when it does not",
      ghostAt(t(12, 6), "right"),
      { player: t(12, 1), random: 0.99 },
      { tile: t(12, 7) },
    ],
    [
      "heads home in the last 12 ticks of 52",
      ghostAt(t(12, 6), "right"),
      { ticks: 45, player: t(12, 1) },
      { tile: t(12, 7) },
    ],
    [
      "flees while vulnerable",
      ghostAt(t(12, 6), "right"),
      { power: 5 },
      { tile: t(12, 5), direction: "up" },
    ],
    [
      "never turns back while another way is open",
      ghostAt(t(1, 1), "up"),
      { player: t(1, 17) },
      { tile: t(2, 1), direction: "right" },
    ],
  ] as const)("%s", (_name, ghost, around, expected) => {
    const { random = 0, ...rest } = around as { random?: number; player?: number };
    const surroundings = {
      tiles: buildMaze(),
      player: t(9, 17),
      ticks: 3,
      power: 0,
      level: 1,
      ...rest,
    };
    expect(moveGhost(ghost, surroundings, () => random)).toMatchObject(expected);
  });
});
