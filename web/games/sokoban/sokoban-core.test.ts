import { describe, expect, it } from "vitest";
import {
  changeLevel,
  moveAttempt,
  startAttempt,
  undoAttempt,
  type SokobanAttempt,
} from "./sokoban-attempt";
import { parseSokobanLevel, SOKOBAN_LEVELS } from "./sokoban-levels";
import { isSolved, startPosition, stepSokoban, type SokobanDirection } from "./sokoban-step";

const KEYS: Record<string, SokobanDirection> = { u: "up", d: "down", l: "left", r: "right" };

/** Shortest solutions by moves; capitals mark pushes. */
const SOLUTIONS = [
  "uulllluuRRRRlllDDDldRRR",
  "luulllDDrdLuuurrrrDrdLLL",
  "urrrrrDrdLLLulDrrrrddLLL",
  "luuuuullDDDuuurrrrrDDDDrdLL",
  "urrDurrdrrruLLLLLrrddlLLdlU",
  "dddddRdrUUUUddddlllllUUUUluR",
  "ddrddlUdrrrRRdrUUUruuLrdLLdlU",
  "dlllUdlUURuulDrdRRRRurDrdLdLLLLL",
  "uurrrRurDrddLLLLLLrrrrrUUruuLLLL",
  "uurrruruLLLdddrrDrdLLLLuuulluulDDD",
];

function play(attempt: SokobanAttempt, keys: string) {
  const results = [];
  for (const key of keys) {
    const change = moveAttempt(attempt, KEYS[key.toLowerCase()]!);
    attempt = change.attempt;
    if (change.solvedResult) results.push(change.solvedResult);
  }
  return { attempt, results };
}

describe("reading levels", () => {
  it.each([
    [["#####", "#@$.#", "####"], "Sokoban level 3 has unequal rows"],
    [["######", "#@$.+#", "######"], "Sokoban level 3 has multiple players"],
    [["#####", "# $.#", "#####"], "Sokoban level 3 is invalid"],
    [["#####", "#@ .#", "#####"], "Sokoban level 3 is invalid"],
    [["######", "#@$$.#", "######"], "Sokoban level 3 is invalid"],
  ])("refuses %j", (rows, message) => {
    expect(() => parseSokobanLevel(rows, 3)).toThrow(message);
  });

  it("reads the ten levels with their sizes, and a player or box that starts on a goal", () => {
    expect(SOKOBAN_LEVELS.map((l) => `${l.width}x${l.height}:${l.boxes.length}`)).toEqual([
      "9x7:2",
      "9x7:2",
      "9x7:2",
      "9x8:3",
      "10x8:3",
      "11x9:3",
      "10x8:3",
      "10x7:3",
      "10x7:3",
      "10x8:3",
    ]);
    const level = parseSokobanLevel(["######", "#+*$ #", "######"], 1);
    expect(level.player).toBe(7);
    expect(level.goals).toEqual([7, 8]);
    expect(level.boxes).toEqual([8, 9]);
  });
});

describe("stepping and pushing", () => {
  const level = parseSokobanLevel(["#######", "#. $$@#", "#.   $#", "#.  ###", "#######"], 1);
  // A level without a closing wall shows that a box cannot leave the rectangle.
  const open = parseSokobanLevel([". @$"], 2);

  it.each([
    ["a box against a wall", level, "down", 12],
    ["two boxes in a row", level, "left", 12],
    ["a box over the level's edge", open, "right", 2],
    ["into a wall", level, "up", 12],
  ] as const)("moves nothing pushing %s", (_name, lvl, direction, player) => {
    const start = startPosition(lvl);
    expect(start.player).toBe(player);
    expect(stepSokoban(lvl, start, direction)).toEqual({
      position: start,
      moved: false,
      pushed: false,
    });
  });

  it("counts a step as a move and a push as a move and a push", () => {
    const walk = stepSokoban(open, startPosition(open), "left");
    expect(walk).toEqual({
      position: { player: 1, boxes: [3], moves: 1, pushes: 0 },
      moved: true,
      pushed: false,
    });
    const row = parseSokobanLevel([". $@"], 2);
    expect(stepSokoban(row, startPosition(row), "left")).toEqual({
      position: { player: 2, boxes: [1], moves: 1, pushes: 1 },
      moved: true,
      pushed: true,
    });
  });

  it("counts a box that starts on a goal as placed", () => {
    const placed = parseSokobanLevel(["######", "#@*$.#", "######"], 1);
    expect(isSolved(placed, startPosition(placed))).toBe(false);
    const done = parseSokobanLevel(["####", "#@*#", "####"], 1);
    expect(isSolved(done, startPosition(done))).toBe(true);
  });
});

describe("an attempt", () => {
  it.each(SOLUTIONS.map((keys, i) => [i + 1, keys] as const))(
    "solves level %i with its shortest solution and reports it once",
    (id, keys) => {
      const { attempt, results } = play(startAttempt(id - 1), keys);
      const pushes = Array.from(keys).filter((k) => k !== k.toLowerCase()).length;
      expect(results).toEqual([{ level: id, moves: keys.length, pushes }]);
      expect(attempt.solved).toBe(true);
    },
  );

  it("ignores steps once solved, and undo reopens it with the counters before the last step", () => {
    const solved = play(startAttempt(0), SOLUTIONS[0]!).attempt;
    expect(moveAttempt(solved, "left")).toEqual({
      attempt: solved,
      sound: null,
      solvedResult: null,
    });
    const undone = undoAttempt(solved);
    expect(undone.sound).toBe("card");
    expect(undone.attempt.solved).toBe(false);
    expect(undone.attempt.position.moves).toBe(22);
    const again = moveAttempt(undone.attempt, "right");
    expect(again.solvedResult).toEqual({ level: 1, moves: 23, pushes: 10 });
  });

  it("keeps history only for steps that moved, and plays by what the step did", () => {
    const start = startAttempt(0);
    expect(moveAttempt(start, "down")).toEqual({ attempt: start, sound: null, solvedResult: null });
    const walked = moveAttempt(start, "up");
    expect([walked.sound, walked.attempt.history.length]).toEqual(["move", 1]);
    expect(undoAttempt(start)).toEqual({ attempt: start, sound: null, solvedResult: null });
  });

  it("changes level within one to ten and drops the history", () => {
    const first = startAttempt(0);
    expect(changeLevel(first, -1).attempt).toBe(first);
    expect(changeLevel(startAttempt(9), 1).sound).toBeNull();
    const walked = moveAttempt(first, "up").attempt;
    const next = changeLevel(walked, 1);
    expect([next.attempt.levelIndex, next.attempt.history.length, next.sound]).toEqual([
      1,
      0,
      "start",
    ]);
  });
});
