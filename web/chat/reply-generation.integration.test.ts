// @vitest-environment node
// Chat turns end to end over real HTTP: the request KoboldCpp receives and what is stored.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { DRY_SEQUENCE_BREAKERS } from "../ai";
import { messageVariants } from "./message-records";
import { assembleChatPrompt } from "./prompt-assembly";
import { readPromptFixture } from "./prompt-fixture";
import { createHarness, fixture } from "./test-support/reply-harness";
import { startStreamServer, type StreamServer } from "./test-support/stream-server";

let server: StreamServer;
beforeEach(async () => {
  server = await startStreamServer();
});
afterEach(async () => {
  await server.close();
});

const BODY_FIELDS = [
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
  "max_context_length",
  "stop",
  "stream",
];

describe("a new reply", () => {
  it("sends the assembled prompt and stores the cleaned reply with its measure", async () => {
    const stored = fixture("strict-one-to-one");
    const { generator, chat, session, deps } = createHarness(server.baseUrl, stored);
    server.answer({
      pieces: ["[Mira] Mira: Sie legt ", "das Messer auf den Tresen.<ZANTO_TURN>"],
      completionTokens: 9,
    });
    await generator.generateChatReply();

    const { sources, request } = readPromptFixture(stored);
    const assembly = assembleChatPrompt(sources, request);
    expect(assembly.ok && server.completions[0]?.messages).toEqual(
      assembly.ok && assembly.prompt.messages,
    );
    expect(chat().messages.at(-1)).toMatchObject({
      role: "ai",
      charId: "char_mira",
      content: "Sie legt das Messer auf den Tresen.",
      generation: { outputTokens: 9, maxTokens: 500, exact: true, finishReason: "stop" },
    });
    expect(chat().lastModelName).toBe("mira-7b.Q4_K_M.gguf");
    expect(session.isGenerating.value).toBe(false);
    expect(deps.storyline.scheduleStorylineUpdate).toHaveBeenCalledWith("chat_forge");
  });

  it("asks the server for the count when the stream gave none", async () => {
    const { generator, chat } = createHarness(server.baseUrl, fixture("strict-one-to-one"));
    server.answer({ pieces: ["Sie nickt."] });
    await generator.generateChatReply();
    expect(chat().messages.at(-1)?.generation).toEqual({
      outputTokens: 42,
      maxTokens: 500,
      exact: true,
      finishReason: "stop",
    });
  });
});

describe("the request body", () => {
  it.each([
    [
      "a strict chat with defaults",
      "strict-one-to-one",
      {},
      {
        dry_sequence_breakers: [],
        max_context_length: 8_192,
        stop: ["\nTom:", "Tom:", "\n*Tom", "\nSpieler:", "<|eot_id|>"],
      },
    ],
    [
      "DRY on, a smaller server context, a template without the end-of-turn stop, a guest",
      "guests-and-narrator",
      {
        chatParams: { dry_multiplier: 0.8 },
        trueContextLength: 4_096,
        stopNeedsEot: false,
      },
      {
        dry_sequence_breakers: DRY_SEQUENCE_BREAKERS,
        max_context_length: 4_096,
        stop: ["\nTom:", "Tom:", "\n*Tom", "\nMara:", "Mara:", "\n*Mara", "\nSpieler:"],
      },
    ],
    ["a free chat", "free-chat", {}, { stop: ["<|eot_id|>"] }],
    ["a free chat under a jinja template", "free-chat", { stopNeedsEot: false }, { stop: [] }],
  ])("%s", async (_, name, options, expected) => {
    const { generator } = createHarness(server.baseUrl, fixture(name), options);
    server.answer({ pieces: ["Gut."] });
    await generator.generateChatReply();
    const body = server.completions[0] ?? {};
    expect(Object.keys(body)).toEqual(BODY_FIELDS);
    expect(body).toMatchObject({
      temperature: 0.8,
      repetition_penalty: 1.1,
      top_p: 0.9,
      top_k: 40,
      max_tokens: 500,
      stream: true,
      ...expected,
    });
  });
});

describe("a group member's reply", () => {
  it("is written by the chosen member and stored under that member", async () => {
    const { generator, chat } = createHarness(server.baseUrl, fixture("group-chat"));
    server.answer({ pieces: ["[Lena] Noch ein Krug?"] });
    await generator.generateChatReply("char_lena");
    const system = JSON.stringify(server.completions[0]?.messages);
    expect(system).toContain("=== DEINE ROLLE / YOUR ROLE: Lena ===");
    expect(chat().messages.at(-1)).toMatchObject({
      charId: "char_lena",
      content: "Noch ein Krug?",
    });
  });

  it("is answered by the member who spoke last when forced", async () => {
    const { generator, chat } = createHarness(server.baseUrl, fixture("group-chat"));
    server.answer({ pieces: ["Lena lacht."] });
    await generator.forceReply();
    expect(chat().messages.at(-1)?.charId).toBe("char_lena");
  });
});

describe("regenerating a reply", () => {
  it("adds a new variant, shows it and keeps the old one", async () => {
    const { generator, chat } = createHarness(server.baseUrl, fixture("continuation"));
    server.answer({ pieces: ["Mira shakes her head."] });
    await generator.regenerateReply(1);

    const sent = server.completions[0]?.messages as { content: string }[];
    expect(sent.map((message) => message.content).join()).not.toContain("turns it slo");
    const message = chat().messages[1]!;
    expect(message.content).toBe("Mira shakes her head.");
    expect(messageVariants(message).map((variant) => variant.content)).toEqual([
      "Mira lifts the blade to the light and turns it slo",
      "Mira shakes her head.",
    ]);
    expect(message.activeVariantId).toBe(message.variants?.[1]?.id);
  });

  it("opens an earlier reply's new variant in a branch", async () => {
    const { generator, chats, deps } = createHarness(server.baseUrl, fixture("group-chat"));
    const branch = {
      ...chats.value[0]!,
      id: "chat_branch",
      messages: chats.value[0]!.messages.slice(0, 2),
    };
    deps.branches.openBranchThrough.mockImplementation(() => {
      chats.value = [...chats.value, branch];
      return Promise.resolve("chat_branch");
    });
    server.answer({ pieces: ["Lena zwinkert."] });
    await generator.regenerateReply(1);
    expect(deps.branches.openBranchThrough).toHaveBeenCalledWith("chat_tavern", 1);
    expect(chats.value[0]!.messages[1]!.content).toBe("Lena stellt einen Krug hin.");
    expect(chats.value[1]!.messages[1]!.content).toBe("Lena zwinkert.");
    expect(deps.branches.announceRegeneratedInBranch).toHaveBeenCalled();
  });
});

describe("continuing a reply", () => {
  it("merges the repeated broken word, records the offsets and marks the new part", async () => {
    const { generator, chat, deps } = createHarness(server.baseUrl, fixture("continuation"));
    const before = "Mira lifts the blade to the light and turns it ";
    server.answer({ pieces: ["Slowly in her hands."] }, { pieces: [" Then she nods."] });

    await generator.continueReply(1);
    expect(chat().messages[1]).toMatchObject({
      content: `${before}Slowly in her hands.`,
      firstContinuationOffset: before.length,
      continuationCount: 1,
    });
    expect(deps.view.markContinuation).toHaveBeenLastCalledWith(
      "chat_forge",
      1,
      before.length,
      true,
    );

    await generator.continueReply(1);
    const merged = `${before}Slowly in her hands. Then she nods.`;
    expect(chat().messages[1]).toMatchObject({
      content: merged,
      firstContinuationOffset: before.length,
      continuationCount: 2,
    });
    expect(messageVariants(chat().messages[1]!)[0]?.content).toBe(merged);
    expect(deps.view.markContinuation).toHaveBeenLastCalledWith(
      "chat_forge",
      1,
      `${before}Slowly in her hands.`.length,
      false,
    );
  });
});
