// Chat turns against a model server that breaks its stream, over real HTTP against the compiled
// KoboldCpp stand-in: a failed turn stores only its notice and discards the partial text, a
// garbled or huge reply is stored as text, and no other part of the chat changes.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  queueReplies,
  releaseHeldReplies,
  resetFakeKobold,
  type ReplyScript,
} from "../../tests/e2e/harness/fake-kobold-http";
import type { ChatRecord } from "../records";
import { REPLY_NOTICES } from "./reply-texts";
import { createHarness, fixture, until } from "./test-support/reply-harness";

beforeEach(async () => {
  await resetFakeKobold();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(async () => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  await releaseHeldReplies();
});

const NOTICES = REPLY_NOTICES.de;
const PIECES = ["Mira ", "hebt ", "die Laterne."];

/** One message more, and nothing else changed but the fields that a stored reply updates. */
function expectOnlyAppended(before: ChatRecord, after: ChatRecord) {
  expect(after.messages).toHaveLength(before.messages.length + 1);
  expect({
    ...after,
    messages: after.messages.slice(0, -1),
    updatedAt: before.updatedAt,
    lastModelName: before.lastModelName,
  }).toEqual(before);
}

describe("a stream that breaks", () => {
  it.each<[string, ReplyScript, RegExp]>([
    [
      "closes the connection right after the headers",
      { chunks: PIECES, fault: "close_at_once" },
      /^KI-Fehler: \S/,
    ],
    ["stops in the middle of a line", { chunks: PIECES, fault: "cut_mid_line" }, /^KI-Fehler: \S/],
    [
      "answers 500 with an HTML page",
      { status: 500, error_body: "<html><body><script>alert(1)</script>Oops</body></html>" },
      /^KI-Fehler: API Error \(500\)$/,
    ],
  ])("stores only the error notice when the server %s", async (_, script, notice) => {
    const { generator, chat } = createHarness(fixture("strict-one-to-one"));
    const before = chat();
    await queueReplies(script);
    await generator.generateChatReply();
    expectOnlyAppended(before, chat());
    const stored = chat().messages.at(-1);
    expect(stored?.role).toBe("system");
    expect(stored?.content).toMatch(notice);
    expect(stored?.content).not.toContain("Laterne");
  });

  it("ends a stream that falls silent with the timeout notice after 300,000 ms", async () => {
    vi.useFakeTimers({
      toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"],
    });
    const { generator, chat, session } = createHarness(fixture("strict-one-to-one"));
    const before = chat();
    await queueReplies({ chunks: PIECES, fault: "idle" });
    const turn = generator.generateChatReply();
    await until(() => session.streamedText.value === PIECES.join(""));
    await vi.advanceTimersByTimeAsync(299_999);
    expect(session.isGenerating.value).toBe(true);
    await vi.advanceTimersByTimeAsync(1);
    await turn;
    expectOnlyAppended(before, chat());
    expect(chat().messages.at(-1)).toMatchObject({ role: "system", content: NOTICES.timeout });
  });
});

describe("a stream that is garbled or huge", () => {
  it("stores bytes that are no UTF-8 as replacement characters", async () => {
    const { generator, chat } = createHarness(fixture("strict-one-to-one"));
    const before = chat();
    await queueReplies({ chunks: PIECES, fault: "invalid_utf8" });
    await generator.generateChatReply();
    expectOnlyAppended(before, chat());
    expect(chat().messages.at(-1)).toMatchObject({
      role: "ai",
      content: PIECES.map((piece) => `${piece}\uFFFD\uFFFD`)
        .join("")
        .trim(),
    });
  });

  it("reads a 50 MB line whole", { timeout: 120_000 }, async () => {
    const { generator, chat } = createHarness(fixture("strict-one-to-one"));
    const before = chat();
    await queueReplies({ chunks: PIECES, fault: "long_line" });
    await generator.generateChatReply();
    expectOnlyAppended(before, chat());
    const reply = chat().messages.at(-1);
    expect(reply?.role).toBe("ai");
    expect(reply?.content).toBe(PIECES.join("") + "x".repeat(50 * 1024 * 1024));
  });
});
