// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { defaultAiParams } from "../../ai";
import {
  normalizeCharacter,
  normalizeChat,
  normalizeGroup,
  normalizeMessage,
  normalizePlayer,
} from "../../records";
import {
  readPacmanScores,
  readSnakeScores,
  readSokobanRecords,
  readStixScores,
  readTetrisScores,
} from "../../games";
import { normalizeLoreEntry, normalizeScene } from "../../story";
import { normalizeTheaterSession } from "../../tools";
import { chatRecordDeps } from "../state";
import { readRecordList } from "./stored-record-list";

// Stored lists come back from disk, from backups and from other versions: whatever JSON a list
// holds, reading it gives records and never throws, and each record survives being saved and
// read again unchanged, so a load followed by a save loses or alters nothing further.

const deps = chatRecordDeps("de", defaultAiParams());
const recordLists: [string, (value: unknown) => unknown][] = [
  ["characters", normalizeCharacter],
  ["players", normalizePlayer],
  ["groups", normalizeGroup],
  ["chats", (value) => normalizeChat(value, deps)],
  ["messages", normalizeMessage],
  ["scenes", normalizeScene],
  ["lore entries", normalizeLoreEntry],
  ["theater sessions", (value) => normalizeTheaterSession(value, "de")],
];
const scoreLists: [string, (text: string | null) => unknown[]][] = [
  ["Tetris scores", readTetrisScores],
  ["Snake scores", readSnakeScores],
  ["Stix scores", readStixScores],
  ["Pac-Man scores", readPacmanScores],
  ["Sokoban records", readSokobanRecords],
];

// Members the records really have, so generated objects reach past the first check.
const memberNames = fc.constantFrom(
  ...["id", "name", "title", "description", "first_message", "scenario", "avatar", "role"],
  ...["prompt", "voice", "use_narrator", "narrator_voice", "authors_note", "translation"],
  ...["content", "text", "timestamp", "createdAt", "updatedAt", "charId", "charIds", "groupId"],
  ...["playerId", "isGroup", "messages", "variants", "activeVariantId", "checkpoints", "branch"],
  ...["mode", "keywords", "category", "enabled", "roles", "roleId", "storyline", "aiParams"],
  ...["score", "level", "lines", "moves", "pushes", "levelSet", "constructor", "__proto__"],
);
// Values of the kinds records hold, nested, with dates among the texts.
const { value } = fc.letrec((tie) => ({
  value: fc.oneof(
    { depthSize: "small" },
    fc.string({ maxLength: 12 }),
    fc.date({ noInvalidDate: true }).map((date) => date.toISOString()),
    fc.oneof(fc.integer(), fc.double(), fc.boolean(), fc.constant(null)),
    fc.array(tie("value"), { maxLength: 3 }),
    fc.dictionary(memberNames, tie("value"), { maxKeys: 6 }),
  ),
}));
// Mostly objects with a usable id, so the members behind the first check are reached too.
const recordLike = fc
  .tuple(
    fc.dictionary(memberNames, value, { maxKeys: 14 }),
    fc.string({ minLength: 1, maxLength: 8 }),
  )
  .map(([record, id]) => ({ ...record, id }));
const storedList = fc.array(fc.oneof({ weight: 4, arbitrary: recordLike }, value), {
  maxLength: 4,
});

const roundTrip = (value: unknown): unknown => JSON.parse(JSON.stringify(value));

describe.each(recordLists)("reading stored %s", (_, normalize) => {
  it("gives records that read back unchanged after a save, for any list", () => {
    fc.assert(
      fc.property(storedList, (list) => {
        const records = readRecordList("holma_rp_test", JSON.stringify(list), normalize, "de");
        expect(Array.isArray(records)).toBe(true);
        for (const record of records) {
          expect(normalize(roundTrip(record))).toEqual(roundTrip(record));
        }
      }),
    );
  });

  it("refuses any stored JSON that is not a list with the damaged-list error", () => {
    const notAList = fc.jsonValue().filter((value) => !Array.isArray(value));
    fc.assert(
      fc.property(notAList, (value) => {
        expect(() =>
          readRecordList("holma_rp_test", JSON.stringify(value), normalize, "de"),
        ).toThrow("holma_rp_test");
      }),
    );
  });
});

describe.each(scoreLists)("reading stored %s", (_, read) => {
  it("gives a list of at most ten entries that reads back unchanged, for any JSON", () => {
    fc.assert(
      fc.property(fc.oneof(storedList, fc.jsonValue()), (value) => {
        const entries = read(JSON.stringify(value));
        expect(entries.length).toBeLessThanOrEqual(10);
        expect(read(JSON.stringify(entries))).toEqual(roundTrip(entries));
      }),
    );
  });
});
