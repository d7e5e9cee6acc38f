// Theater turns over real HTTP against the compiled KoboldCpp stand-in: what the server is sent,
// the second try after leaked stage text, the completion of a cut turn and a stop during it.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  FAKE_KOBOLD_URL,
  loggedCompletions,
  queueReplies,
  releaseHeldReplies,
  resetFakeKobold,
  type ReplyScript,
} from "../../../tests/e2e/harness/fake-kobold-http";
import { createKoboldClient } from "../../ai";
import { until } from "../../chat/test-support/reply-harness";
import { createEngineHarness } from "./theater-engine-fixture";
import { stagedSession } from "./theater-fixture";

const client = createKoboldClient(FAKE_KOBOLD_URL);

beforeEach(async () => {
  await resetFakeKobold();
});
afterEach(async () => {
  vi.useRealTimers();
  await releaseHeldReplies();
});

const sentMessages = async (index: number) =>
  ((await loggedCompletions())[index]?.json as { messages: { role: string; content: string }[] })
    .messages;

describe("turns against the KoboldCpp stand-in", () => {
  it("blocks two leaking tries and sends the second with its own request", async () => {
    await queueReplies(
      { text: "<ZANTO_TURN><history>Anna: alt</history></ZANTO_TURN>" },
      { text: "=== LOREBOOK\nGeheim" },
    );
    const harness = createEngineHarness(stagedSession(), [], { client });
    expect(await harness.turn()).toBeNull();
    expect(harness.engine.theaterError.value).toMatch(/^ZANTO hat zweimal verhindert/);
    expect(harness.stored().messages).toEqual([]);
    const [first, second] = await loggedCompletions();
    expect(Object.keys(first?.json as object)).not.toContain("max_context_length");
    expect((await sentMessages(1)).at(-1)).toEqual({
      role: "user",
      content:
        "Die vorherige Ausgabe war ungültig, weil sie privaten Kontext wiedergegeben hat. Erzeuge einen vollständig neuen Rollenbeitrag. Gib ausschließlich <ZANTO_TURN>Beitrag</ZANTO_TURN> aus und wiederhole keinerlei Eingabetext.",
    });
    expect(second?.path).toBe("/v1/chat/completions");
  });

  it("completes a turn cut at the token limit", async () => {
    await queueReplies(
      { chunks: ["<ZANTO_TURN>Anna hebt ", "die Laterne"], finish_reason: "length" },
      { text: "<ZANTO_TURN>und leuchtet in den Nebel.</ZANTO_TURN>" },
    );
    const harness = createEngineHarness(stagedSession(), [], { client });
    await harness.turn();
    expect(harness.stored().messages[0]).toMatchObject({
      content: "Anna hebt die Laterne und leuchtet in den Nebel.",
      completionState: "complete",
      continuationCount: 1,
    });
    expect((await sentMessages(1))[1]).toEqual({
      role: "assistant",
      content: "<ZANTO_TURN>Anna hebt die Laterne</ZANTO_TURN>",
    });
  });

  it("stores nothing when stopped during a continuation", async () => {
    await queueReplies(
      { text: "<ZANTO_TURN>Anna hebt die Laterne", finish_reason: "length" },
      { chunks: ["<ZANTO_TURN>und ", "leuchtet"], hold_after: 1 },
    );
    const harness = createEngineHarness(stagedSession(), [], { client });
    const running = harness.turn();
    await expect.poll(async () => (await loggedCompletions()).length).toBe(2);
    harness.engine.stopTheater(true);
    expect(await running).toBeNull();
    expect(harness.engine.theaterStatus.value).toBe(
      "Gestoppt. Du kannst korrigieren oder per Klick fortfahren.",
    );
    expect(harness.stored().messages).toEqual([]);
  });
});

describe("a server that fails the turn", () => {
  it.each<[string, ReplyScript, RegExp]>([
    ["answers 500", { status: 500, error_body: "<b>Oops</b>" }, /^KI-Fehler: API Error \(500\)$/],
    [
      "closes the stream after the headers",
      { chunks: ["<ZANTO_TURN>Anna "], fault: "close_at_once" },
      /^KI-Fehler: \S/,
    ],
    [
      "cuts the stream mid-line",
      { chunks: ["<ZANTO_TURN>Anna ", "hebt"], fault: "cut_mid_line" },
      /^KI-Fehler: \S/,
    ],
  ])("stores nothing and asks once when it %s", async (_name, script, error) => {
    await queueReplies(script);
    const harness = createEngineHarness(stagedSession(), [], { client });
    expect(await harness.turn()).toBeNull();
    expect(harness.engine.theaterError.value).toMatch(error);
    expect(harness.stored().messages).toEqual([]);
    expect(await loggedCompletions()).toHaveLength(1);
  });

  it("shows a stream that falls silent as a time-out after 300,000 ms, not as a stop", async () => {
    vi.useFakeTimers({
      toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"],
    });
    await queueReplies({ chunks: ["<ZANTO_TURN>Anna "], fault: "idle" });
    const harness = createEngineHarness(stagedSession(), [], { client });
    const running = harness.turn();
    await until(() => harness.generation.streamedText.value !== "");
    await vi.advanceTimersByTimeAsync(299_999);
    expect(harness.engine.theaterTurnRunning.value).toBe(true);
    await vi.advanceTimersByTimeAsync(1);
    expect(await running).toBeNull();
    expect(harness.engine.theaterError.value).toMatch(
      /^Zeitüberschreitung: Die KI hat nach 5 Minuten nicht geantwortet\./,
    );
    expect(harness.engine.theaterStatus.value).not.toMatch(/^Gestoppt/);
    expect(harness.stored().messages).toEqual([]);
  });
});
