import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { ChatMessage } from "./chat-types";
import { newestMessage, newestMessages } from "./newest-messages";

const message: fc.Arbitrary<ChatMessage> = fc.record({
  role: fc.constantFrom<ChatMessage["role"]>("user", "ai", "system"),
  content: fc.string({ maxLength: 3 }),
  charId: fc.constant(null),
});
const KEEPS = [
  (one: ChatMessage) => one.role !== "system",
  (one: ChatMessage) => one.role === "user",
];

describe("newestMessages", () => {
  it("reads from the end what a filter of the whole history keeps last", () => {
    fc.assert(
      fc.property(
        fc.array(message, { maxLength: 30 }),
        fc.integer({ min: 1, max: 14 }),
        fc.constantFrom(...KEEPS),
        (history, count, keep) => {
          expect(newestMessages(history, count, keep)).toEqual(history.filter(keep).slice(-count));
          expect(newestMessage(history, keep)).toBe(history.filter(keep).pop());
        },
      ),
      { numRuns: 300 },
    );
  });
});
