import { bench, describe } from "vitest";
import { storyHooks } from "../story";
import { largeHistory } from "../bench/kit/large-history";
import { type ChatRecordDeps, normalizeChat } from "../records";
import { normalizeAiParams } from "../ai";

// Start-up normalises every stored chat; a large installation must still open at once.

const deps: ChatRecordDeps = {
  story: storyHooks("de"),
  normalizeParams: (value) => normalizeAiParams(value),
  matchingPresetId: () => null,
};

// Parsed anew, as the load reads them.
const stored = JSON.parse(JSON.stringify(largeHistory())) as unknown[];

describe("chat records", () => {
  bench("normalise 200 chats × 500 messages", () => {
    for (const chat of stored) normalizeChat(chat, deps);
  });
});
