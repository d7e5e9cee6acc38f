import { afterEach, describe, expect, it, vi } from "vitest";
import { AI_REQUEST_TIMEOUT_MS } from "../../ai";
import { nextTask } from "../../shell/next-task";
import { createEngineHarness, failing, hanging, reply, stalling } from "./theater-engine-fixture";
import { stagedSession, turn } from "./theater-fixture";

const BLOCKED =
  "ZANTO hat zweimal verhindert, dass das Modell interne Regietexte in den sichtbaren Verlauf schreibt. Es wurde kein Beitrag gespeichert. Versuche es erneut oder wechsle das Modell.";
const STOPPED = "Gestoppt. Du kannst korrigieren oder per Klick fortfahren.";

afterEach(() => {
  vi.useRealTimers();
});

describe("one turn", () => {
  it("stores the turn, passes the speaker on and consumes the director note", async () => {
    const harness = createEngineHarness(stagedSession({ nextInstruction: "Anna singt." }), [
      reply("<ZANTO_TURN>[Anna] Anna: Hallo zusammen.</ZANTO_TURN>"),
    ]);
    const id = await harness.turn();
    const session = harness.stored();
    expect(session.messages).toMatchObject([
      {
        id,
        roleId: "r_a",
        content: "Hallo zusammen.",
        completionState: "complete",
        autoRunId: null,
      },
    ]);
    expect(session.nextRoleIndex).toBe(1);
    expect(session.nextInstruction).toBe("");
    expect(harness.engine.theaterStatus.value).toContain("Bereit.");
    expect(harness.generation.isGenerating.value).toBe(false);
    expect(harness.engine.theaterTurnRunning.value).toBe(false);
  });

  it("sends the sampling fields in order and no context length", async () => {
    const harness = createEngineHarness(stagedSession(), [
      reply("<ZANTO_TURN>Hallo.</ZANTO_TURN>"),
    ]);
    await harness.turn();
    expect(Object.keys(harness.bodies[0] ?? {})).toEqual([
      "messages",
      "temperature",
      "repetition_penalty",
      "top_p",
      "top_k",
      "min_p",
      "dry_multiplier",
      "dry_base",
      "dry_allowed_length",
      "dry_penalty_last_n",
      "dry_sequence_breakers",
      "max_tokens",
      "stop",
      "stream",
    ]);
    expect(harness.bodies[0]?.stop).toEqual([
      "\nBen:",
      "\n[Ben]",
      "\nCleo:",
      "\n[Cleo]",
      "<|eot_id|>",
    ]);
  });

  it("blocks two leaking tries, stores nothing and keeps speaker and note", async () => {
    const harness = createEngineHarness(
      stagedSession({ nextRoleIndex: 2, nextInstruction: "Leise." }),
      [reply("<ZANTO_TURN><scenario>x</scenario></ZANTO_TURN>"), reply("=== LOREBOOK\nalles")],
    );
    expect(await harness.turn()).toBeNull();
    const session = harness.stored();
    expect(session.messages).toEqual([]);
    expect(session.nextRoleIndex).toBe(2);
    expect(session.nextInstruction).toBe("Leise.");
    expect(harness.engine.theaterError.value).toBe(BLOCKED);
    const second = harness.bodies[1]?.messages as { role: string; content: string }[];
    const first = harness.bodies[0]?.messages as { role: string; content: string }[];
    expect(second).toEqual([
      first[0],
      {
        role: "user",
        content:
          "Die vorherige Ausgabe war ungültig, weil sie privaten Kontext wiedergegeben hat. Erzeuge einen vollständig neuen Rollenbeitrag. Gib ausschließlich <ZANTO_TURN>Beitrag</ZANTO_TURN> aus und wiederhole keinerlei Eingabetext.",
      },
    ]);
  });

  it.each([
    ["a server error", failing(500), "KI-Fehler: API Error (500)"],
    [
      "a broken stream",
      () =>
        Promise.resolve(
          new Response("data: {broken\n\n", { headers: { "Content-Type": "text/event-stream" } }),
        ),
      "KI-Fehler: ",
    ],
  ])("shows %s and stores nothing", async (_name, answer, expected) => {
    const harness = createEngineHarness(stagedSession(), [answer]);
    expect(await harness.turn()).toBeNull();
    expect(harness.engine.theaterError.value).toContain(expected);
    expect(harness.stored().messages).toEqual([]);
  });
});

describe("cut turns", () => {
  it("completes a cut turn at once and joins the continuation", async () => {
    const harness = createEngineHarness(stagedSession(), [
      reply("<ZANTO_TURN>Sie lacht", "length"),
      reply("<ZANTO_TURN>, sagt sie und geht.</ZANTO_TURN>"),
    ]);
    await harness.turn();
    expect(harness.stored().messages[0]).toMatchObject({
      content: "Sie lacht, sagt sie und geht.",
      completionState: "complete",
      continuationCount: 1,
    });
    const continuation = harness.bodies[1]?.messages as { role: string; content: string }[];
    expect(continuation[1]).toEqual({
      role: "assistant",
      content: "<ZANTO_TURN>Sie lacht</ZANTO_TURN>",
    });
  });

  it("stores a cut turn as truncated when completion is off", async () => {
    const harness = createEngineHarness(stagedSession({ autoCompleteTurns: false }), [
      reply("<ZANTO_TURN>Sie lacht", "length"),
    ]);
    await harness.turn();
    expect(harness.stored().messages[0]).toMatchObject({
      completionState: "truncated",
      continuationCount: 0,
    });
  });

  function cutSession() {
    return stagedSession({
      messages: [
        { ...turn("m1", "r_a", "Anna erzählt von der langen Reise"), completionState: "truncated" },
      ],
      nextRoleIndex: 1,
    });
  }

  it("reports a user completion that adds nothing and counts nothing stored", async () => {
    const harness = createEngineHarness(cutSession(), [
      reply("<ZANTO_TURN>von der langen Reise</ZANTO_TURN>"),
    ]);
    await harness.engine.continueTruncatedTheaterTurn("theater_1", "m1");
    expect(harness.engine.theaterError.value).toBe(
      "Die KI hat keinen neuen anschließenden Text geliefert.",
    );
    expect(harness.stored().messages[0]).toMatchObject({
      content: "Anna erzählt von der langen Reise",
      completionState: "truncated",
    });
  });

  it("adds a user completion and its request count to the turn", async () => {
    const harness = createEngineHarness(cutSession(), [
      reply("<ZANTO_TURN>nach Norden.</ZANTO_TURN>"),
    ]);
    await harness.engine.continueTruncatedTheaterTurn("theater_1", "m1");
    expect(harness.stored().messages[0]).toMatchObject({
      content: "Anna erzählt von der langen Reise nach Norden.",
      completionState: "complete",
      continuationCount: 1,
    });
  });

  it("stops mid-continuation without storing the turn", async () => {
    const pending = hanging();
    const harness = createEngineHarness(stagedSession(), [
      reply("<ZANTO_TURN>Sie lacht", "length"),
      pending,
    ]);
    const running = harness.turn();
    await pending.started;
    harness.engine.stopTheater(true);
    expect(await running).toBeNull();
    expect(harness.engine.theaterStatus.value).toBe(STOPPED);
    expect(harness.stored().messages).toEqual([]);
    expect(harness.generation.isGenerating.value).toBe(false);
  });
});

describe("a stop while the stream's newest piece waits to be shown", () => {
  it("shows the piece and keeps the stop", async () => {
    const harness = createEngineHarness(stagedSession(), [stalling("<ZANTO_TURN>Anna hebt")]);
    const { generation } = harness;
    const running = harness.turn();
    // Within one task, so the flush due at the next task has not come yet.
    for (let turns = 0; turns < 1_000 && generation.streamTarget.streamedText === ""; turns++) {
      await Promise.resolve();
    }
    expect([generation.streamTarget.streamedText, generation.streamedText.value]).toEqual([
      "<ZANTO_TURN>Anna hebt",
      "",
    ]);
    harness.engine.stopTheater(true);
    expect(generation.streamedText.value).toBe("<ZANTO_TURN>Anna hebt");
    expect(await running).toBeNull();
    await nextTask();
    expect(generation.generationPhase.value).toBe("cancelled");
    expect(harness.stored().messages).toEqual([]);
  });
});

describe("the time limit", () => {
  it("shows a time-out, not a stop", async () => {
    vi.useFakeTimers();
    const pending = hanging();
    const harness = createEngineHarness(stagedSession(), [pending]);
    const running = harness.turn();
    await pending.started;
    await vi.advanceTimersByTimeAsync(AI_REQUEST_TIMEOUT_MS);
    expect(await running).toBeNull();
    expect(harness.engine.theaterError.value).toMatch(
      /^Zeitüberschreitung: Die KI hat nach 5 Minuten/,
    );
    expect(harness.engine.theaterStatus.value).not.toBe(STOPPED);
  });
});

describe("spoken turns", () => {
  it("holds the turn until its speech has ended, past the time limit too", async () => {
    vi.useFakeTimers();
    const harness = createEngineHarness(stagedSession({ ttsEnabled: true }), [
      reply("<ZANTO_TURN>Hallo.</ZANTO_TURN>"),
    ]);
    let done = false;
    const running = harness.turn().then((id) => {
      done = true;
      return id;
    });
    await vi.advanceTimersByTimeAsync(AI_REQUEST_TIMEOUT_MS + 1_000);
    expect(done).toBe(false);
    expect(harness.generation.isGenerating.value).toBe(true);
    expect(harness.engine.theaterStatus.value).toBe("Warte auf die Sprachausgabe …");
    harness.speech.ttsStatus.value = "idle";
    await vi.advanceTimersByTimeAsync(100);
    expect(await running).not.toBeNull();
    expect(harness.engine.theaterError.value).toBe("");
    expect(harness.engine.theaterStatus.value).toContain("Bereit.");
    expect(harness.generation.isGenerating.value).toBe(false);
  });

  it("reports a failed speech and keeps the turn", async () => {
    const harness = createEngineHarness(stagedSession({ ttsEnabled: true }), [
      reply("<ZANTO_TURN>Hallo.</ZANTO_TURN>"),
    ]);
    harness.speech.synthesizeSpeech.mockImplementation(() => {
      harness.speech.stopSpeech();
      harness.speech.ttsStatus.value = "error";
      return Promise.resolve();
    });
    expect(await harness.turn()).not.toBeNull();
    expect(harness.engine.theaterError.value).toBe(
      "Die Theater-TTS ist fehlgeschlagen: AllTalk antwortet nicht.",
    );
    expect(harness.stored().messages).toHaveLength(1);
  });

  it("ignores an earlier speech failure when no new speech began", async () => {
    const harness = createEngineHarness(stagedSession({ ttsEnabled: true }), [
      reply("<ZANTO_TURN>Hallo.</ZANTO_TURN>"),
    ]);
    harness.speech.ttsStatus.value = "error";
    harness.speech.synthesizeSpeech.mockImplementation(() => Promise.resolve());
    expect(await harness.turn()).not.toBeNull();
    expect(harness.engine.theaterError.value).toBe("");
    expect(harness.engine.theaterStatus.value).toContain("Bereit.");
  });
});
