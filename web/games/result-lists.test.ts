import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  addTetrisScore,
  normalizePacmanScores,
  normalizeSnakeScores,
  normalizeStixScores,
  normalizeTetrisScores,
  readTetrisScores,
} from "./score-lists";
import { createResultRecorders, type GameResultCells } from "./result-recorders";
import { normalizeSokobanRecords, readSokobanRecords } from "./sokoban-records";
import type { TetrisHighScore } from "./result-records";

const EPOCH = "1970-01-01T00:00:00.000Z";

function scores(list: readonly { score: number }[]) {
  return list.map((entry) => entry.score);
}

describe("Tetris list", () => {
  it("ranks by score, then lines, then the older entry", () => {
    const list = normalizeTetrisScores([
      { id: "new", score: 500, lines: 3, createdAt: "2024-05-02T00:00:00.000Z" },
      { id: "old", score: 500, lines: 3, createdAt: "2024-05-01T00:00:00.000Z" },
      { id: "more-lines", score: 500, lines: 7 },
      { id: "best", score: 900, lines: 0 },
    ]);
    expect(list.map((entry) => entry.id)).toEqual(["best", "more-lines", "old", "new"]);
  });

  it.each([
    ["abc", null],
    [0.9, null],
    [-5, null],
    ["12.7", 12],
    [500.9, 500],
  ])("reads the score %j as %j", (score, kept) => {
    expect(scores(normalizeTetrisScores([{ score }]))).toEqual(kept === null ? [] : [kept]);
  });

  it("fills missing fields: a positional id, the default name and the epoch", () => {
    const list = normalizeTetrisScores([null, "x", { score: 500, lines: -3, createdAt: "soon" }]);
    expect(list).toEqual([
      { id: "legacy-2-500", name: "Spieler", score: 500, lines: 0, createdAt: EPOCH },
    ]);
  });

  it("cuts names to 60 characters and ids to 100, and trims only the name", () => {
    const [entry] = normalizeTetrisScores([
      { id: ` ${"i".repeat(120)}`, name: `  ${"n".repeat(80)}  `, score: 1 },
    ]);
    expect(entry?.name).toBe("n".repeat(60));
    expect(entry?.id).toBe(` ${"i".repeat(99)}`);
    expect(normalizeTetrisScores([{ name: "   ", score: 1 }])[0]?.name).toBe("Spieler");
  });

  it("keeps ten, and an eleventh result that ties the tenth is not kept", () => {
    const ten = Array.from({ length: 10 }, (_, index) => ({
      id: `kept-${index}`,
      score: 100,
      lines: 2,
      createdAt: `2024-01-0${(index % 9) + 1}T00:00:00.000Z`,
    }));
    const tie: TetrisHighScore = {
      id: "tie",
      name: "Neu",
      score: 100,
      lines: 2,
      createdAt: "2025-01-01T00:00:00.000Z",
    };
    const list = addTetrisScore(ten, tie);
    expect(list).toHaveLength(10);
    expect(list.map((entry) => entry.id)).not.toContain("tie");
  });

  it.each([null, "", "{not json", "42"])("reads the stored text %j as an empty list", (text) => {
    expect(readTetrisScores(text)).toEqual([]);
  });
});

describe("Snake, Stix and maze lists", () => {
  it("keep only Snake scores that are multiples of 10 up to 2,530", () => {
    const list = normalizeSnakeScores(
      [15, 0, 2540, -10, 2530, 10, "20"].map((score) => ({ score })),
    );
    expect(scores(list)).toEqual([2530, 20, 10]);
  });

  it("give a Stix entry without id its position and drop levels above 1,000", () => {
    const list = normalizeStixScores([
      { score: 5, level: 1001 },
      { score: 5, level: 0 },
      { score: 5.5, level: 1 },
      { id: "   ", score: 40, level: 2 },
      { score: 40, level: 3 },
    ]);
    expect(list.map((entry) => [entry.id, entry.level])).toEqual([
      ["stix-4", 3],
      ["stix-3", 2],
    ]);
  });

  it("count a maze entry without level as level 1 and ignore the level when ranking", () => {
    const list = normalizePacmanScores([
      { id: "a", score: 1_000_000_010 },
      { id: "b", score: 50, level: 1000 },
      { id: "c", score: 50, level: 2, createdAt: "2024-02-01T00:00:00.000Z" },
      { id: "d", score: 50, level: null, createdAt: "2024-01-01T00:00:00.000Z" },
      { id: "e", score: 55 },
    ]);
    expect(list.map((entry) => [entry.id, entry.level])).toEqual([
      ["d", 1],
      ["c", 2],
    ]);
  });
});

describe("Sokoban records", () => {
  const record = (level: number, moves: number, pushes: number, extra: object = {}) => ({
    levelSet: "3.5.6",
    level,
    moves,
    pushes,
    ...extra,
  });

  it("keep the best record per level, sorted by level", () => {
    const list = normalizeSokobanRecords(
      [
        record(3, 40, 12, { name: "first" }),
        record(3, 40, 10, { name: "fewer pushes" }),
        record(3, 40, 10, { name: "equal, later" }),
        record(1, 9, 3),
        { ...record(2, 5, 5), levelSet: "3.5.5" },
        record(11, 5, 5),
        record(4, 5, 6),
        record(5, 100_001, 1),
      ],
      10,
    );
    expect(list.map((entry) => [entry.level, entry.moves, entry.pushes, entry.name])).toEqual([
      [1, 9, 3, "Spieler"],
      [3, 40, 10, "fewer pushes"],
    ]);
  });

  it("read the stored text with the ten built-in levels", () => {
    expect(readSokobanRecords(JSON.stringify([record(10, 1, 1), record(11, 1, 1)]))).toHaveLength(
      1,
    );
  });
});

describe("recorders", () => {
  const lists = (): GameResultCells => ({
    tetrisHighScores: { value: [] },
    snakeHighScores: { value: [] },
    stixHighScores: { value: [] },
    pacmanHighScores: { value: [] },
    sokobanRecords: { value: [] },
  });

  beforeEach(() => {
    vi.useFakeTimers({ now: Date.parse("2025-03-04T05:06:07.089Z") });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  function recorders(cells: GameResultCells, playerName = "Mara") {
    const saveNow = vi.fn();
    return {
      saveNow,
      ...createResultRecorders({ lists: cells, activePlayerName: () => playerName, saveNow }),
    };
  }

  it("record a result under the player's name and save at once", () => {
    const cells = lists();
    const { recordTetrisScore, saveNow } = recorders(cells);
    recordTetrisScore(1234.9, 7.8);
    expect(cells.tetrisHighScores.value).toEqual([
      {
        id: expect.stringMatching(/^tetris_score_/) as string,
        name: "Mara",
        score: 1234,
        lines: 7,
        createdAt: "2025-03-04T05:06:07.089Z",
      },
    ]);
    expect(saveNow).toHaveBeenCalledTimes(1);
  });

  it("use the default name when no player is selected", () => {
    const cells = lists();
    recorders(cells, "").recordStixScore(10, 2);
    expect(cells.stixHighScores.value[0]?.name).toBe("Spieler");
  });

  it.each([
    [
      "Tetris score 0",
      (r: ReturnType<typeof recorders>) => {
        r.recordTetrisScore(0, 1);
      },
    ],
    [
      "Tetris score NaN",
      (r: ReturnType<typeof recorders>) => {
        r.recordTetrisScore(NaN, 1);
      },
    ],
    [
      "Snake score 10.5",
      (r: ReturnType<typeof recorders>) => {
        r.recordSnakeScore(10.5);
      },
    ],
    [
      "Stix level 0",
      (r: ReturnType<typeof recorders>) => {
        r.recordStixScore(10, 0);
      },
    ],
    [
      "maze score 2^53",
      (r: ReturnType<typeof recorders>) => {
        r.recordPacmanScore(2 ** 53, 1);
      },
    ],
    [
      "Sokoban level 1.5",
      (r: ReturnType<typeof recorders>) => {
        r.recordSokobanResult(1.5, 3, 1);
      },
    ],
    [
      "Sokoban pushes 0",
      (r: ReturnType<typeof recorders>) => {
        r.recordSokobanResult(1, 3, 0);
      },
    ],
  ])("ignore a result that fails the check (%s): no change, no save", (_, call) => {
    const cells = lists();
    const r = recorders(cells);
    call(r);
    expect(r.saveNow).not.toHaveBeenCalled();
    expect(Object.values(cells).map((cell: { value: unknown }) => cell.value)).toEqual([
      [],
      [],
      [],
      [],
      [],
    ]);
  });

  it("save a Snake score the list then refuses, leaving the list as it was", () => {
    const cells = lists();
    const r = recorders(cells);
    r.recordSnakeScore(15);
    expect(cells.snakeHighScores.value).toEqual([]);
    expect(r.saveNow).toHaveBeenCalledTimes(1);
  });

  it("replace a Sokoban record only with a better one", () => {
    const cells = lists();
    const r = recorders(cells);
    r.recordSokobanResult(3, 40, 10);
    r.recordSokobanResult(3, 40, 10);
    r.recordSokobanResult(3, 41, 1);
    expect(r.saveNow).toHaveBeenCalledTimes(1);
    r.recordSokobanResult(3, 39, 30);
    expect(r.saveNow).toHaveBeenCalledTimes(2);
    expect(
      cells.sokobanRecords.value.map((entry) => [entry.level, entry.moves, entry.pushes]),
    ).toEqual([[3, 39, 30]]);
  });
});
