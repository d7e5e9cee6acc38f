import { isObject } from "../shell/record-helpers";
import {
  isWholeNumberIn,
  readStoredList,
  SOKOBAN_LEVEL_COUNT,
  SOKOBAN_LEVEL_SET,
  storedCreatedAt,
  storedName,
  storedNumber,
  type SokobanRecord,
} from "./result-records";

// The best Sokoban result of each level: fewer moves win, then fewer pushes; of equals the
// first stays.

const MAX_MOVES = 100_000;

function readRecord(value: unknown, levelCount: number): SokobanRecord | null {
  if (!isObject(value) || value.levelSet !== SOKOBAN_LEVEL_SET) return null;
  const level = storedNumber(value.level);
  const moves = storedNumber(value.moves);
  const pushes = storedNumber(value.pushes);
  if (!isWholeNumberIn(level, 1, levelCount) || !isWholeNumberIn(moves, 1, MAX_MOVES)) return null;
  if (!isWholeNumberIn(pushes, 1, moves)) return null;
  return {
    levelSet: SOKOBAN_LEVEL_SET,
    level,
    moves,
    pushes,
    name: storedName(value.name),
    createdAt: storedCreatedAt(value.createdAt),
  };
}

/** True when `candidate` beats `kept`: fewer moves, or as many moves and fewer pushes. */
export function beatsSokobanRecord(
  candidate: Pick<SokobanRecord, "moves" | "pushes">,
  kept: Pick<SokobanRecord, "moves" | "pushes">,
): boolean {
  return (
    candidate.moves < kept.moves ||
    (candidate.moves === kept.moves && candidate.pushes < kept.pushes)
  );
}

export function normalizeSokobanRecords(value: unknown, levelCount: number): SokobanRecord[] {
  if (!Array.isArray(value)) return [];
  const best = new Map<number, SokobanRecord>();
  for (const element of value) {
    const record = readRecord(element, levelCount);
    if (!record) continue;
    const kept = best.get(record.level);
    if (!kept || beatsSokobanRecord(record, kept)) best.set(record.level, record);
  }
  return [...best.values()].sort((a, b) => a.level - b.level);
}

export function addSokobanRecord(
  list: unknown,
  entry: SokobanRecord,
  levelCount: number,
): SokobanRecord[] {
  return normalizeSokobanRecords(
    [...normalizeSokobanRecords(list, levelCount), { ...entry, levelSet: SOKOBAN_LEVEL_SET }],
    levelCount,
  );
}

export function readSokobanRecords(text: string | null): SokobanRecord[] {
  return readStoredList(text, (value) => normalizeSokobanRecords(value, SOKOBAN_LEVEL_COUNT));
}
