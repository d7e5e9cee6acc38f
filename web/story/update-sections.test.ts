import { afterEach, describe, expect, it, vi } from "vitest";
import { defaultAiParams } from "../ai";
import type { ChatMessage } from "../records";
import { rangeFingerprint } from "./fingerprint";
import { germanText } from "./german-text-fixture";
import { segmentId } from "./section-memory";
import { longMessageText } from "./section-strings";
import {
  completion,
  createStoryAi,
  TEST_LIMITS,
  TEST_VOICES,
  type ScriptedAnswer,
} from "./story-ai-fixture";
import { summariseStretch, type UpdatePhase } from "./update-sections";
import { incompleteRebuildText } from "./update-texts";

afterEach(() => vi.unstubAllGlobals());

const MESSAGES: ChatMessage[] = Array.from({ length: 28 }, (_, index) => ({
  role: index % 2 === 0 ? "user" : "ai",
  content: `Mara und der Wirt sprechen zum ${index + 1}. Mal über die alte Truhe im Keller.`,
  charId: index % 2 === 0 ? null : "char_wirt",
}));
const FIRST = {
  id: "S1-9",
  startMessageIndex: 0,
  endMessageIndex: 9,
  sourceFingerprint: rangeFingerprint(MESSAGES, 0, 9),
  summary: "Mara kommt in die Taverne und fragt den Wirt nach der Truhe im Keller.",
  events: [],
  currentState: "",
};

async function run(
  answers: ScriptedAnswer[],
  messages: ChatMessage[],
  start: number,
  end: number,
  chain = [FIRST],
) {
  const { ai, bodies } = createStoryAi(answers);
  const progress: [UpdatePhase, number, number][] = [];
  const outcome = await summariseStretch(
    {
      ai,
      chat: { aiParams: defaultAiParams(), messages },
      limits: TEST_LIMITS,
      voices: TEST_VOICES,
      language: "de",
      detailLevel: "balanced",
      verificationEnabled: false,
      isCancellation: () => false,
      logUnavailable: () => undefined,
      setProgress: (phase, done, total) => progress.push([phase, done, total]),
    },
    { full: start === 0, start, end },
    chain,
  ).catch((error: unknown) => error);
  return { outcome, bodies, progress };
}

describe("the work of an update run", () => {
  it("summarises the new stretch onto the chain and writes the story from all segments", async () => {
    const newId = segmentId(MESSAGES, 9, 17);
    const summary =
      "Mara öffnet mit dem Wirt die Truhe im Keller und findet darin einen alten Brief ihrer Mutter. Der Wirt erzählt ihr, dass die Mutter vor vielen Jahren hier gewohnt hat, und bittet sie, den Brief erst morgen zu lesen.";
    const story = germanText(320);
    const { outcome, bodies, progress } = await run(
      [
        completion(JSON.stringify({ summary })),
        completion(JSON.stringify({ summary: story, coveredUnitIds: ["S1-9", newId] })),
      ],
      MESSAGES,
      9,
      17,
    );
    expect(outcome).toMatchObject({
      story,
      segments: [FIRST, { id: newId, startMessageIndex: 9, endMessageIndex: 17, summary }],
      warnings: [],
      verificationErrors: [],
    });
    expect(bodies).toHaveLength(2);
    expect(progress).toEqual([
      ["segment-summary", 0, 1],
      ["segment-summary", 1, 1],
      ["synthesis", 1, 1],
    ]);
  });

  it("fails on a message too long for any section", async () => {
    const long = MESSAGES.map((message, index) =>
      index === 9 ? { ...message, content: "x".repeat(70_000) } : message,
    );
    const { outcome, bodies } = await run([], long, 9, 17);
    expect(outcome).toEqual(new Error(longMessageText("de")));
    expect(bodies).toHaveLength(0);
  });

  it("fails when a rebuild's first stretch holds only system messages", async () => {
    const system = MESSAGES.map((message, index) =>
      index < 5 ? { ...message, role: "system" as const } : message,
    );
    const { outcome, bodies } = await run([], system, 0, 5, []);
    expect(outcome).toEqual(new Error(incompleteRebuildText(5, 5, "de")));
    expect(bodies).toHaveLength(0);
  });

  it("passes a section failure on without writing a story", async () => {
    const { outcome, bodies } = await run(
      [completion("As an AI I cannot."), completion("")],
      MESSAGES,
      9,
      17,
    );
    expect((outcome as Error).message).toMatch(/^Der Chatabschnitt mit den Nachrichten 10 bis 17 /);
    expect(bodies).toHaveLength(2);
  });
});
