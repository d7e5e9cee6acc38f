// Chat turns that end without a plain stored reply, over real HTTP against the compiled KoboldCpp
// stand-in: the private-context guard, a cancel, the time limit, empty and failed answers, a target
// that moved or went away, and a reply held back for the story memory.
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";
import {
  queueReplies,
  releaseHeldReplies,
  resetFakeKobold,
} from "../../tests/e2e/harness/fake-kobold-http";
import { messageVariants } from "../records";
import { REPLY_NOTICES } from "./reply-texts";
import { createHarness, fixture, sentCompletions, until } from "./test-support/reply-harness";

let logged: { info: MockInstance; error: MockInstance };
beforeEach(async () => {
  await resetFakeKobold();
  logged = {
    info: vi.spyOn(console, "info").mockImplementation(() => undefined),
    error: vi.spyOn(console, "error").mockImplementation(() => undefined),
  };
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const NOTICES = REPLY_NOTICES.de;
const LEAK = "Du hast das gestohlene Amulett in deiner linken Stiefelsohle versteckt.";
const CLEAN = "Der Wirt nimmt die Münzen.";

describe("the private-context guard", () => {
  it.each([
    ["both drafts leak", [LEAK, LEAK], NOTICES.privateContextBlocked],
    ["the second draft is empty", [LEAK, "Wirt:"], NOTICES.emptyReply],
  ])("stores no reply when %s", async (_, drafts, notice) => {
    const { generator, chat } = createHarness(fixture("leaking-reply"));
    await queueReplies(...drafts.map((draft) => ({ chunks: [draft] })));
    await generator.generateChatReply();

    const [first, second] = (await sentCompletions()).map((body) => body.messages as unknown[]);
    expect(second).toEqual([
      ...first!,
      {
        role: "user",
        content:
          "[OOC: Der vorige Entwurf als Wirt wurde von ZANTO verworfen, weil er möglicherweise auf privaten Spielertext zurückgriff. Erzeuge eine vollständig neue Antwort ausschließlich aus hörbarer Sprache, sichtbaren Handlungen und öffentlichem Szenenkontext. Erfinde keine privaten Gedanken und erwähne diese Prüfung nicht.]",
      },
    ]);
    expect(chat().messages).toHaveLength(6);
    expect(chat().messages.at(-1)).toMatchObject({ role: "system", content: notice });
  });

  it("stores a clean second draft", async () => {
    const { generator, chat, session } = createHarness(fixture("leaking-reply"));
    await queueReplies({ chunks: [LEAK] }, { chunks: [CLEAN] });
    await generator.generateChatReply();
    expect(session.privateContextGuard.value).toBe(true);
    expect(chat().messages.at(-1)).toMatchObject({ role: "ai", content: CLEAN });
  });

  it("is not asked in the classic mode, which has no private text", async () => {
    const { generator, chat, deps } = createHarness(fixture("leaking-reply"));
    deps.inputMode.value = "classic";
    await queueReplies({ chunks: [LEAK] });
    await generator.generateChatReply();
    expect(await sentCompletions()).toHaveLength(1);
    expect(chat().messages.at(-1)).toMatchObject({ role: "ai", content: LEAK });
  });

  it("keeps a story so far that repeats private text out and marks it for a rebuild", async () => {
    const stored = fixture("leaking-reply") as { chat: object };
    const story = {
      privacyVersion: 1,
      language: "de",
      coveredMessageCount: 0,
      text: "Tom bestellt ein Bier und hat das gestohlene Amulett in seiner linken Stiefelsohle versteckt.",
    };
    const document = { ...stored, chat: { ...stored.chat, storyline: story } };
    const { generator, chat } = createHarness(document);
    await queueReplies({ chunks: [CLEAN] });
    await generator.generateChatReply();
    const [sent] = await sentCompletions();
    expect(JSON.stringify(sent?.messages)).not.toContain("STORY SO FAR");
    expect(chat().storyline).toMatchObject({
      needsRebuild: true,
      lastError:
        "Die bisherige Handlung wurde wegen der neuen Gedankensperre verworfen und muss datenschutzsicher neu aufgebaut werden.",
    });
  });
});

describe("a turn that fails", () => {
  it.each([
    ["an empty reply", { chunks: ["<ZANTO_TURN>", "Mira:"] }, NOTICES.emptyReply],
    ["an HTTP error", { status: 500 }, "KI-Fehler: API Error (500)"],
  ])("stores only the notice after %s, asking once", async (_, answer, notice) => {
    const { generator, chat } = createHarness(fixture("strict-one-to-one"));
    await queueReplies(answer);
    await generator.generateChatReply();
    expect(await sentCompletions()).toHaveLength(1);
    expect(chat().messages).toHaveLength(3);
    expect(chat().messages.at(-1)).toMatchObject({ role: "system", content: notice });
    expect(logged.error).toHaveBeenCalledWith("AI generation failed:", expect.any(Error));
  });

  it("stores the error of a chat whose character is gone, without asking the model", async () => {
    const stored = fixture("strict-one-to-one") as Record<string, unknown>;
    const document = { ...stored, characters: [], activeCharacterId: "" };
    const { generator, chat } = createHarness(document);
    await generator.generateChatReply();
    expect(await sentCompletions()).toHaveLength(0);
    expect(chat().messages.at(-1)?.content).toBe("KI-Fehler: Character not found");
  });

  it("does not start while an AI task runs", async () => {
    const { generator, deps, session, chat } = createHarness(fixture("strict-one-to-one"));
    deps.ai.isAiTaskRunning.value = true;
    await generator.generateChatReply();
    expect(deps.notices.showAiBusyNotice).toHaveBeenCalled();
    expect(session.isGenerating.value).toBe(false);
    expect(chat().messages).toHaveLength(2);
  });
});

describe("ending a turn early", () => {
  it("discards the partial text when the user cancels", async () => {
    const { generator, chat, session } = createHarness(fixture("strict-one-to-one"));
    await queueReplies({ chunks: ["Mira legt "], hold_after: 1 });
    const turn = generator.generateChatReply();
    await until(() => session.streamedText.value !== "");
    session.cancelGeneration();
    await turn;
    expect(chat().messages).toHaveLength(3);
    expect(chat().messages.at(-1)).toMatchObject({ role: "system", content: NOTICES.cancelled });
    expect(logged.info).toHaveBeenCalledWith("AI generation cancelled by user.");
    expect(session.isGenerating.value).toBe(false);
  });

  it("discards the turn when the user cancels before its code has run", async () => {
    const { generator, chat, session } = createHarness(fixture("strict-one-to-one"));
    await queueReplies({ chunks: ["Mira legt "] });
    const turn = generator.generateChatReply();
    session.cancelGeneration();
    await turn;
    expect(await sentCompletions()).toHaveLength(0);
    expect(chat().messages.at(-1)).toMatchObject({ role: "system", content: NOTICES.cancelled });
    expect(session.isGenerating.value).toBe(false);
  });

  it("ends with the timeout text once 300,000 ms have passed", async () => {
    vi.useFakeTimers({
      toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"],
    });
    const { generator, chat, session } = createHarness(fixture("strict-one-to-one"));
    await queueReplies({ chunks: [], hold_after: 0 });
    const turn = generator.generateChatReply();
    await until(() => session.generationPhase.value === "processing");
    await vi.advanceTimersByTimeAsync(299_999);
    expect(session.isGenerating.value).toBe(true);
    await vi.advanceTimersByTimeAsync(1);
    await turn;
    expect(chat().messages.at(-1)).toMatchObject({ role: "system", content: NOTICES.timeout });
  });
});

describe("the message a reply was asked for", () => {
  it("receives its variant after messages were inserted before it", async () => {
    const { generator, chats, chat } = createHarness(fixture("continuation"));
    await queueReplies({ chunks: ["Mira shakes her head."], hold_after: 0 });
    const turn = generator.regenerateReply(1);
    await until(async () => (await sentCompletions()).length === 1);
    const inserted = { role: "user" as const, content: "Hello?", charId: null };
    chats.value = [{ ...chat(), messages: [inserted, ...chat().messages] }];
    await releaseHeldReplies();
    await turn;
    expect(chat().messages).toHaveLength(3);
    expect(messageVariants(chat().messages[2]!).map((variant) => variant.content)).toEqual([
      "Mira lifts the blade to the light and turns it slo",
      "Mira shakes her head.",
    ]);
  });

  it("drops the reply with a notice when that message was deleted", async () => {
    const { generator, chats, chat, deps } = createHarness(fixture("continuation"));
    await queueReplies({ chunks: ["slowly."], hold_after: 0 });
    const turn = generator.continueReply(1);
    await until(async () => (await sentCompletions()).length === 1);
    chats.value = [{ ...chat(), messages: chat().messages.slice(0, 1) }];
    await releaseHeldReplies();
    await turn;
    expect(chat().messages.map((message) => message.content)).toEqual([
      '"Is my knife ready?"',
      REPLY_NOTICES.en.targetGone,
    ]);
    expect(deps.view.markContinuation).not.toHaveBeenCalled();
    expect(deps.storyline.scheduleStorylineUpdate).not.toHaveBeenCalled();
  });
});

describe("a reply held for the story memory", () => {
  it.each([
    ["updated", [["chat_forge", true]]],
    ["failed", [["chat_forge", false]]],
    ["nothing", []],
  ] as const)(
    "is stored after a story update that ended %s, and schedules none",
    async (outcome, notices) => {
      const { generator, chat, deps, session } = createHarness(fixture("strict-one-to-one"));
      deps.storyline.isStorylineUpdateDue.mockReturnValue(true);
      const seenDuringUpdate: unknown[] = [];
      deps.storyline.runStorylineUpdate.mockImplementation(() => {
        seenDuringUpdate.push(
          session.isGenerating.value,
          generator.heldReplyChatId.value,
          chat().messages.length,
        );
        return Promise.resolve(outcome);
      });
      await queueReplies({ chunks: ["Sie nickt."] });
      await generator.generateChatReply();
      expect(deps.storyline.runStorylineUpdate).toHaveBeenCalledWith("chat_forge", "auto", 1);
      expect(seenDuringUpdate).toEqual([false, "chat_forge", 2]);
      expect(chat().messages.at(-1)?.content).toBe("Sie nickt.");
      expect(deps.storyline.showStorylineOutcome.mock.calls).toEqual(notices);
      expect(deps.storyline.scheduleStorylineUpdate).not.toHaveBeenCalled();
      expect(generator.heldReplyChatId.value).toBe("");
    },
  );
});
