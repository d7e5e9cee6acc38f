import { describe, expect, it } from "vitest";
import { defaultAiParams } from "../ai";
import type { ChatMessage, StorylineSegment, StorylineState } from "../records";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import { segmentsCoverMessages } from "./segment-coverage";
import { normalizeStorylineSettings } from "./storyline-settings";
import { emptyStoryline } from "./storyline-state";
import { isStorylineUsable, type StorylineUse } from "./storyline-usable";

const MESSAGES: ChatMessage[] = [
  { role: "user", content: "Ich betrete die Taverne.", charId: null },
  { role: "ai", content: "Der Wirt nickt dir zu.", charId: "char_wirt" },
  { role: "user", content: "Ich bestelle Met.", charId: null },
  { role: "ai", content: "Er stellt einen Krug hin.", charId: "char_wirt" },
];
const STORY = "Mara betritt die Taverne und bestellt einen Krug Met. Der Wirt erkennt sie nicht.";
const USE: StorylineUse = {
  settings: normalizeStorylineSettings({}),
  language: "de",
  limits: { globalParams: defaultAiParams(), trueContextLength: 0 },
};

function segment(start: number, end: number, messages = MESSAGES): StorylineSegment {
  return {
    id: `s${start}`,
    startMessageIndex: start,
    endMessageIndex: end,
    sourceFingerprint: rangeFingerprint(messages, start, end),
    summary: "…",
    events: [],
    currentState: "",
  };
}

function chatWith(story: Partial<StorylineState>, context = 8_192) {
  const storyline: StorylineState = {
    ...emptyStoryline("de"),
    text: STORY,
    coveredMessageCount: 2,
    sourceFingerprint: fingerprintMessages(MESSAGES, 2),
    ...story,
  };
  return {
    messages: MESSAGES,
    storyline,
    aiParams: { ...defaultAiParams(), context_tokens: context },
  };
}

/** German prose of exactly `length` characters that trimming leaves whole. */
function germanText(length: number): string {
  return (
    "Der Wirt und die Gäste reden über den Weg zum alten Turm. ".repeat(400).slice(0, length - 1) +
    "."
  );
}

describe("isStorylineUsable", () => {
  it.each([
    ["a story tied to the first messages", chatWith({}), true],
    ["a hand-written story tied to none", chatWith({ coveredMessageCount: 0 }), true],
    ["a blank story", chatWith({ text: "  " }), false],
    ["a story that needs a rebuild", chatWith({ needsRebuild: true }), false],
    ["a story marked for another language", chatWith({ language: "en" }), false],
    [
      "a German-marked story written in English",
      chatWith({
        text: "Mara enters the tavern and orders a jug of mead. The landlord does not know her.",
      }),
      false,
    ],
    ["covering more messages than the chat has", chatWith({ coveredMessageCount: 5 }), false],
    ["built from messages since changed", chatWith({ sourceFingerprint: "2:00000000" }), false],
    ["with a chain that covers its messages", chatWith({ segments: [segment(0, 2)] }), true],
    ["with a broken chain", chatWith({ segments: [segment(0, 1), segment(2, 2)] }), false],
    ["at the 20,000-character limit", chatWith({ text: germanText(20_000) }, 131_072), true],
    ["beyond the 20,000-character limit", chatWith({ text: germanText(20_001) }, 131_072), false],
    [
      "an estimate within the reserve (573 tokens)",
      chatWith({ text: germanText(2_005) }, 2_048),
      true,
    ],
    ["an estimate beyond the reserve", chatWith({ text: germanText(2_006) }, 2_048), false],
  ])("%s: %s", (_, chat, expected) => {
    expect(isStorylineUsable(chat, USE)).toBe(expected);
  });

  it("is false without a chat or with the story memory switched off", () => {
    expect(isStorylineUsable(null, USE)).toBe(false);
    const off = { ...USE, settings: normalizeStorylineSettings({ enabled: false }) };
    expect(isStorylineUsable(chatWith({}), off)).toBe(false);
  });
});

describe("segmentsCoverMessages", () => {
  it.each([
    ["nothing covered, no chain", [], 0, true],
    ["nothing covered, a chain", [segment(0, 2)], 0, false],
    ["back to back up to the count", [segment(0, 1), segment(1, 3)], 3, true],
    ["a gap", [segment(0, 1), segment(2, 3)], 3, false],
    ["ending short of the count", [segment(0, 2)], 3, false],
    ["reaching past the count", [segment(0, 4)], 3, false],
    ["an empty segment", [segment(0, 0), segment(0, 2)], 2, false],
    ["a count beyond the messages is held to them", [segment(0, 4)], 9, true],
  ])("%s", (_, chain, count, expected) => {
    expect(segmentsCoverMessages(MESSAGES, chain, count)).toBe(expected);
  });

  it("breaks at a segment whose messages changed", () => {
    const edited = MESSAGES.map((message, index) =>
      index === 2 ? { ...message, content: "Ich bestelle Wasser." } : message,
    );
    expect(segmentsCoverMessages(edited, [segment(0, 2), segment(2, 4)], 4)).toBe(false);
    expect(segmentsCoverMessages(edited, [segment(0, 2)], 2)).toBe(true);
  });
});
