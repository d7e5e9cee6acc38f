import { describe, expect, it } from "vitest";
import type { ChatRecord } from "../../records";
import type { StatePiece } from "../state";
import { createAheadOfSave } from "./ahead-of-save";
import { TEXT_AHEAD_CHARS } from "./pending-keys";

// The idle step that sends the chats ahead of the first save: one chat per step, in calls of
// about TEXT_AHEAD_CHARS, each chat as it stands when its turn comes.

const chat = (id: string) => ({ id }) as unknown as ChatRecord;
const piece = (record: ChatRecord, chars: number): StatePiece => ({
  id: `piece.${record.id}`,
  parts: ["x".repeat(chars)],
  values: [],
});

function run(chats: ChatRecord[][], chars: number) {
  const calls: string[][] = [];
  let step = 0;
  const next = createAheadOfSave({
    chats: () => chats[Math.min(step, chats.length - 1)] ?? [],
    encodeChat: (record) => piece(record, chars),
    send: (pieces) => calls.push(pieces.map(({ id }) => id)),
  });
  const answers: boolean[] = [];
  for (; step < 10; step++) answers.push(next());
  return { calls, answers };
}

describe("sending the chats ahead of the save", () => {
  it.each([
    ["many small chats go in one call at the end", TEXT_AHEAD_CHARS / 4, [["a", "b", "c"]]],
    ["a call goes once it holds enough", TEXT_AHEAD_CHARS / 2, [["a", "b"], ["c"]]],
    ["a chat of the whole length goes on its own", TEXT_AHEAD_CHARS, [["a"], ["b"], ["c"]]],
  ])("%s", (_, chars, expected) => {
    const { calls, answers } = run([[chat("a"), chat("b"), chat("c")]], chars);
    expect(calls.map((ids) => ids.map((id) => id.replace("piece.", "")))).toEqual(expected);
    expect(answers.slice(0, 4)).toEqual([true, true, true, false]);
  });

  it("encodes each chat as the list holds it when its turn comes", () => {
    const before = [chat("a"), chat("b")];
    const { calls } = run([before, [before[0]!, chat("b2")]], 1);
    expect(calls).toEqual([["piece.a", "piece.b2"]]);
  });
});
