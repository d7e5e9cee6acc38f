// @vitest-environment node
// Chat turns that end without a plain stored reply, over real HTTP: the private-context guard,
// a cancel, the time limit, empty and failed answers, a target that moved or went away, and a
// reply held back for the story memory.
import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from "vitest";
import { messageVariants } from "./message-records";
import { REPLY_NOTICES } from "./reply-texts";
import { createHarness, fixture, gate, until } from "./test-support/reply-harness";
import { startStreamServer, type StreamServer } from "./test-support/stream-server";

let server: StreamServer;
let logged: { info: MockInstance; error: MockInstance };
beforeEach(async () => {
  server = await startStreamServer();
  logged = {
    info: vi.spyOn(console, "info").mockImplementation(() => undefined),
    error: vi.spyOn(console, "error").mockImplementation(() => undefined),
  };
});
afterEach(async () => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  await server.close();
});

const NOTICES = REPLY_NOTICES.de;
const LEAK = "Du hast das gestohlene Amulett in deiner linken Stiefelsohle versteckt.";
const CLEAN = "Der Wirt nimmt die Münzen.";

describe("the private-context guard", () => {
  it.each([
    ["both drafts leak", [LEAK, LEAK], NOTICES.privateContextBlocked],
    ["the second draft is empty", [LEAK, "Wirt:"], NOTICES.emptyReply],
  ])("stores no reply when %s", async (_, drafts, notice) => {
    const { generator, chat } = createHarness(server.baseUrl, fixture("leaking-reply"));
    server.answer(...drafts.map((draft) => ({ pieces: [draft] })));
    await generator.generateChatReply();

    const [first, second] = server.completions.map((body) => body.messages as unknown[]);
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
    const { generator, chat, session } = createHarness(server.baseUrl, fixture("leaking-reply"));
    server.answer({ pieces: [LEAK] }, { pieces: [CLEAN] });
    await generator.generateChatReply();
    expect(session.privateContextGuard.value).toBe(true);
    expect(chat().messages.at(-1)).toMatchObject({ role: "ai", content: CLEAN });
  });

  it("is not asked in the classic mode, which has no private text", async () => {
    const { generator, chat, deps } = createHarness(server.baseUrl, fixture("leaking-reply"));
    deps.inputMode.value = "classic";
    server.answer({ pieces: [LEAK] });
    await generator.generateChatReply();
    expect(server.completions).toHaveLength(1);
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
    const { generator, chat } = createHarness(server.baseUrl, document);
    server.answer({ pieces: [CLEAN] });
    await generator.generateChatReply();
    expect(JSON.stringify(server.completions[0]?.messages)).not.toContain("STORY SO FAR");
    expect(chat().storyline).toMatchObject({
      needsRebuild: true,
      lastError:
        "Die bisherige Handlung wurde wegen der neuen Gedankensperre verworfen und muss datenschutzsicher neu aufgebaut werden.",
    });
  });
});

describe("a turn that fails", () => {
  it.each([
    ["an empty reply", { pieces: ["<ZANTO_TURN>", "Mira:"] }, NOTICES.emptyReply],
    ["an HTTP error", { status: 500 }, "KI-Fehler: API Error (500)"],
  ])("stores only the notice after %s, asking once", async (_, answer, notice) => {
    const { generator, chat } = createHarness(server.baseUrl, fixture("strict-one-to-one"));
    server.answer(answer);
    await generator.generateChatReply();
    expect(server.completions).toHaveLength(1);
    expect(chat().messages).toHaveLength(3);
    expect(chat().messages.at(-1)).toMatchObject({ role: "system", content: notice });
    expect(logged.error).toHaveBeenCalledWith("AI generation failed:", expect.any(Error));
  });

  it("stores the error of a chat whose character is gone, without asking the model", async () => {
    const stored = fixture("strict-one-to-one") as Record<string, unknown>;
    const document = { ...stored, characters: [], activeCharacterId: "" };
    const { generator, chat } = createHarness(server.baseUrl, document);
    await generator.generateChatReply();
    expect(server.completions).toHaveLength(0);
    expect(chat().messages.at(-1)?.content).toBe("KI-Fehler: Character not found");
  });

  it("does not start while an AI task runs", async () => {
    const { generator, deps, session, chat } = createHarness(
      server.baseUrl,
      fixture("strict-one-to-one"),
    );
    deps.ai.isAiTaskRunning.value = true;
    await generator.generateChatReply();
    expect(deps.notices.showAiBusyNotice).toHaveBeenCalled();
    expect(session.isGenerating.value).toBe(false);
    expect(chat().messages).toHaveLength(2);
  });
});

describe("ending a turn early", () => {
  it("discards the partial text when the user cancels", async () => {
    const { generator, chat, session } = createHarness(
      server.baseUrl,
      fixture("strict-one-to-one"),
    );
    server.answer({ pieces: ["Mira legt "], holdOpen: true });
    const turn = generator.generateChatReply();
    await until(() => session.streamedText.value !== "");
    session.cancelGeneration();
    await turn;
    expect(chat().messages).toHaveLength(3);
    expect(chat().messages.at(-1)).toMatchObject({ role: "system", content: NOTICES.cancelled });
    expect(logged.info).toHaveBeenCalledWith("AI generation cancelled by user.");
    expect(session.isGenerating.value).toBe(false);
  });

  it("ends with the timeout text once 300,000 ms have passed", async () => {
    vi.useFakeTimers({
      toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"],
    });
    const { generator, chat, session } = createHarness(
      server.baseUrl,
      fixture("strict-one-to-one"),
    );
    server.answer({ pieces: [], holdOpen: true });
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
    const { generator, chats, chat } = createHarness(server.baseUrl, fixture("continuation"));
    const answerNow = gate();
    server.answer({ pieces: ["Mira shakes her head."], gate: answerNow.opened });
    const turn = generator.regenerateReply(1);
    await until(() => server.completions.length === 1);
    const inserted = { role: "user" as const, content: "Hello?", charId: null };
    chats.value = [{ ...chat(), messages: [inserted, ...chat().messages] }];
    answerNow.open();
    await turn;
    expect(chat().messages).toHaveLength(3);
    expect(messageVariants(chat().messages[2]!).map((variant) => variant.content)).toEqual([
      "Mira lifts the blade to the light and turns it slo",
      "Mira shakes her head.",
    ]);
  });

  it("drops the reply with a notice when that message was deleted", async () => {
    const { generator, chats, chat, deps } = createHarness(server.baseUrl, fixture("continuation"));
    const answerNow = gate();
    server.answer({ pieces: ["slowly."], gate: answerNow.opened });
    const turn = generator.continueReply(1);
    await until(() => server.completions.length === 1);
    chats.value = [{ ...chat(), messages: chat().messages.slice(0, 1) }];
    answerNow.open();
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
  it("is stored after the story update, whatever its outcome, and schedules none", async () => {
    const { generator, chat, deps, session } = createHarness(
      server.baseUrl,
      fixture("strict-one-to-one"),
    );
    deps.storyline.isStorylineUpdateDue.mockReturnValue(true);
    const seenDuringUpdate: unknown[] = [];
    deps.storyline.runStorylineUpdate.mockImplementation(() => {
      seenDuringUpdate.push(
        session.isGenerating.value,
        generator.heldReplyChatId.value,
        chat().messages.length,
      );
      return Promise.resolve(false);
    });
    server.answer({ pieces: ["Sie nickt."] });
    await generator.generateChatReply();
    expect(deps.storyline.runStorylineUpdate).toHaveBeenCalledWith("chat_forge", "auto", 1);
    expect(seenDuringUpdate).toEqual([false, "chat_forge", 2]);
    expect(chat().messages.at(-1)?.content).toBe("Sie nickt.");
    expect(deps.storyline.showStorylineOutcome).toHaveBeenCalledWith("chat_forge", false);
    expect(deps.storyline.scheduleStorylineUpdate).not.toHaveBeenCalled();
    expect(generator.heldReplyChatId.value).toBe("");
  });
});
