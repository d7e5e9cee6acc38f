// @vitest-environment node
// One tick of each timed game's rules alone, in their heaviest usual moment: ticks come at
// least 90 ms apart, so each should take a small part of a 16 ms frame.
import { bench, describe } from "vitest";
import { mazeTick, newMazeLevel } from "./maze/maze-game";
import { newSnakeGame, stepSnake } from "./snake/snake-core";
import { newStixLevel, TRAIL, type StixGame } from "./stix/stix-level";
import { stixTick } from "./stix/stix-tick";
import { fallStep, openTetris, type TetrisGame } from "./tetris/tetris-game";
import { emptyBoard } from "./tetris/tetris-pieces";

let seed = 1;
const random = () => {
  seed = (seed * 16807) % 2147483647;
  return seed / 2147483647;
};

/** Level 13 (three field enemies) with a trail down column 20 that the next step closes. */
function stixClosing(): StixGame {
  const game = { ...newStixLevel(13, 0, 3, random), freezeTicks: 0 };
  const tiles = [...game.tiles];
  const trail: number[] = [];
  for (let y = 1; y < 19; y++) {
    tiles[y * 28 + 20] = TRAIL;
    trail.push(y * 28 + 20);
  }
  const enemies = game.enemies.map((e, i) => ({ ...e, x: 4 + i * 5, y: 9 }));
  return { ...game, tiles, trail, enemies, drawing: true, player: { x: 20, y: 1 } };
}

function tetrisFourRows(): TetrisGame {
  const board = emptyBoard();
  for (let row = 16; row < 20; row++)
    for (let column = 0; column < 9; column++) board[row * 10 + column] = 1;
  return {
    ...openTetris(),
    board,
    piece: { type: "I", rotation: 1, row: 16, column: 7 },
    phase: "playing",
  };
}

describe("games", () => {
  const closing = stixClosing();
  bench("games/stixTick closing a trail over the field (3 field enemies)", () => {
    stixTick(closing, "up", false, random);
  });

  const stixPlaying = newStixLevel(20, 0, 3, random);
  bench("games/stixTick, level 20 in the open", () => {
    stixTick(stixPlaying, null, false, random);
  });

  const maze = {
    ...newMazeLevel(6),
    ticks: 1,
    ghosts: newMazeLevel(6).ghosts.map((g) => ({ ...g, recover: 0 })),
  };
  bench("games/mazeTick with four ghosts on a move tick", () => {
    mazeTick(maze, "left", random);
  });

  const snake = newSnakeGame(random);
  bench("games/stepSnake", () => {
    stepSnake(snake, "up", random);
  });

  const tetris = tetrisFourRows();
  bench("games/tetris lock with a four-row clear", () => {
    fallStep(tetris, random);
  });
});
