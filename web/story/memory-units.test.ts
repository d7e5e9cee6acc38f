import { describe, expect, it } from "vitest";
import type { ChatMessage, StorylineSegment, StorylineState } from "../records";
import { fingerprintMessages, rangeFingerprint } from "./fingerprint";
import { renderMemoryUnits, segmentToMemoryUnit } from "./memory-units";
import { legacySegment, reusableSegments } from "./reusable-segments";
import { emptyStoryline } from "./storyline-state";

const MESSAGES: ChatMessage[] = Array.from({ length: 31 }, (_, index) => ({
  role: index % 2 === 0 ? "user" : "ai",
  content: `Beitrag ${index + 1}`,
  charId: index % 2 === 0 ? null : "char_wirt",
}));

function segment(start: number, end: number, messages = MESSAGES): StorylineSegment {
  return {
    id: `S${start + 1}-${end}`,
    startMessageIndex: start,
    endMessageIndex: end,
    sourceFingerprint: rangeFingerprint(messages, start, end),
    summary: `Abschnitt ${start + 1} bis ${end}.`,
    events: [],
    currentState: "",
  };
}

describe("memory units", () => {
  it("renders a segment with two events and no end state in five lines", () => {
    const unit = segmentToMemoryUnit({
      ...segment(9, 20),
      events: [
        { id: "a", kind: "decision", text: "Mara bleibt.", evidenceMessageNumbers: [10, 12] },
        { id: "b", kind: "plot", text: "Der Wirt geht.", evidenceMessageNumbers: [15] },
      ],
    });
    expect(unit).toEqual({
      id: "S10-20",
      segmentIds: ["S10-20"],
      text: [
        "Messages M10–M20",
        "Section summary: Abschnitt 10 bis 20.",
        "Grounded events:",
        "- decision: Mara bleibt. [M10, M12]",
        "- plot: Der Wirt geht. [M15]",
      ].join("\n"),
    });
    const state = segmentToMemoryUnit({ ...segment(0, 9), currentState: "Nacht." });
    expect(state.text).toBe(
      "Messages M1–M9\nSection summary: Abschnitt 1 bis 9.\nState at section end: Nacht.",
    );
    expect(renderMemoryUnits([state, { id: "m", segmentIds: [], text: "T" }])).toBe(
      `<MEMORY_UNIT id="S1-9">\n${state.text}\n</MEMORY_UNIT>\n\n<MEMORY_UNIT id="m">\nT\n</MEMORY_UNIT>`,
    );
  });
});

describe("segments an update may build on", () => {
  const chain = [segment(0, 9), segment(9, 20), segment(20, 31)];
  const story = (change: Partial<StorylineState>, messages = MESSAGES) => ({
    messages,
    storyline: { ...emptyStoryline("de"), text: "Die Geschichte bisher.", ...change },
  });
  const edited = MESSAGES.map((message, index) =>
    index === 14 ? { ...message, content: "anders" } : message,
  );

  it("reuses an intact chain as a copy", () => {
    const chat = story({
      coveredMessageCount: 31,
      segments: chain,
      sourceFingerprint: fingerprintMessages(MESSAGES, 31),
    });
    const reused = reusableSegments(chat, "de");
    expect(reused).toEqual(chain);
    expect(reused[0]).not.toBe(chain[0]);
  });

  it("carries a story without a usable chain over as one segment while its fingerprint matches", () => {
    const fingerprint = fingerprintMessages(MESSAGES, 20);
    const chat = story({
      coveredMessageCount: 20,
      sourceFingerprint: fingerprint,
      segments: [segment(0, 9)],
    });
    expect(reusableSegments(chat, "de")).toEqual([
      {
        id: `legacy-1-20-${fingerprint.slice(0, 8)}`,
        startMessageIndex: 0,
        endMessageIndex: 20,
        sourceFingerprint: rangeFingerprint(MESSAGES, 0, 20),
        summary: "Die Geschichte bisher.",
        events: [],
        currentState: "",
      },
    ]);
  });

  it.each([
    [
      "an edit inside the chain",
      story(
        {
          coveredMessageCount: 31,
          segments: chain,
          sourceFingerprint: fingerprintMessages(MESSAGES, 31),
        },
        edited,
      ),
    ],
    [
      "an emptied text",
      story({
        text: " ",
        coveredMessageCount: 20,
        sourceFingerprint: fingerprintMessages(MESSAGES, 20),
      }),
    ],
    [
      "nothing covered",
      story({ coveredMessageCount: 0, sourceFingerprint: fingerprintMessages(MESSAGES, 0) }),
    ],
  ])("finds nothing after %s", (_name, chat) => {
    expect(reusableSegments(chat, "de")).toEqual([]);
    expect(legacySegment(chat, "de")).toBeNull();
  });
});
