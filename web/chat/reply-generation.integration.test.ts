// Chat turns end to end over real HTTP against the compiled KoboldCpp stand-in: the request
// KoboldCpp receives and what is stored.
import { beforeEach, describe, expect, it } from "vitest";
import { queueReplies, resetFakeKobold } from "../../tests/e2e/harness/fake-kobold-http";
import { DRY_SEQUENCE_BREAKERS } from "../ai";
import { messageVariants } from "../records";
import { assembleChatPrompt } from "./prompt-assembly";
import { readPromptFixture } from "./prompt-fixture";
import { createHarness, fixture, sentCompletions } from "./test-support/reply-harness";

beforeEach(resetFakeKobold);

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
    const { generator, chat, session, deps } = createHarness(stored);
    await queueReplies({
      chunks: ["[Mira] Mira: Sie legt ", "das Messer auf den Tresen.<ZANTO_TURN>"],
      completion_tokens: 9,
    });
    await generator.generateChatReply();

    const { sources, request } = readPromptFixture(stored);
    const assembly = assembleChatPrompt(sources, request);
    const [sent] = await sentCompletions();
    expect(assembly.ok && sent?.messages).toEqual(assembly.ok && assembly.prompt.messages);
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
    const { generator, chat } = createHarness(fixture("strict-one-to-one"));
    await queueReplies({ chunks: ["Sie nickt."] });
    await generator.generateChatReply();
    expect(chat().messages.at(-1)?.generation).toEqual({
      outputTokens: 3, // the stand-in's count: a token per four characters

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
    const { generator } = createHarness(fixture(name), options);
    await queueReplies({ chunks: ["Gut."] });
    await generator.generateChatReply();
    const [body = {}] = await sentCompletions();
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
    const { generator, chat } = createHarness(fixture("group-chat"));
    await queueReplies({ chunks: ["[Lena] Noch ein Krug?"] });
    await generator.generateChatReply("char_lena");
    const [sent] = await sentCompletions();
    const system = JSON.stringify(sent?.messages);
    expect(system).toContain("=== DEINE ROLLE / YOUR ROLE: Lena ===");
    expect(chat().messages.at(-1)).toMatchObject({
      charId: "char_lena",
      content: "Noch ein Krug?",
    });
  });

  it("is answered by the member who spoke last when forced", async () => {
    const { generator, chat } = createHarness(fixture("group-chat"));
    await queueReplies({ chunks: ["Lena lacht."] });
    await generator.forceReply();
    expect(chat().messages.at(-1)?.charId).toBe("char_lena");
  });
});

describe("regenerating a reply", () => {
  it("adds a new variant, shows it and keeps the old one", async () => {
    const { generator, chat } = createHarness(fixture("continuation"));
    await queueReplies({ chunks: ["Mira shakes her head."] });
    await generator.regenerateReply(1);

    const [sent] = await sentCompletions();
    expect(
      (sent?.messages as { content: string }[]).map((message) => message.content).join(),
    ).not.toContain("turns it slo");
    const message = chat().messages[1]!;
    expect(message.content).toBe("Mira shakes her head.");
    expect(messageVariants(message).map((variant) => variant.content)).toEqual([
      "Mira lifts the blade to the light and turns it slo",
      "Mira shakes her head.",
    ]);
    expect(message.activeVariantId).toBe(message.variants?.[1]?.id);
  });

  it("opens an earlier reply's new variant in a branch", async () => {
    const { generator, chats, deps } = createHarness(fixture("group-chat"));
    const branch = {
      ...chats.value[0]!,
      id: "chat_branch",
      messages: chats.value[0]!.messages.slice(0, 2),
    };
    deps.branches.openBranchThrough.mockImplementation(() => {
      chats.value = [...chats.value, branch];
      return Promise.resolve("chat_branch");
    });
    await queueReplies({ chunks: ["Lena zwinkert."] });
    await generator.regenerateReply(1);
    expect(deps.branches.openBranchThrough).toHaveBeenCalledWith("chat_tavern", 1);
    expect(chats.value[0]!.messages[1]!.content).toBe("Lena stellt einen Krug hin.");
    expect(chats.value[1]!.messages[1]!.content).toBe("Lena zwinkert.");
    expect(deps.branches.announceRegeneratedInBranch).toHaveBeenCalled();
  });
});

describe("continuing a reply", () => {
  it("merges the repeated broken word, records the offsets and marks the new part", async () => {
    const { generator, chat, deps } = createHarness(fixture("continuation"));
    const before = "Mira lifts the blade to the light and turns it ";
    await queueReplies({ chunks: ["Slowly in her hands."] }, { chunks: [" Then she nods."] });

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
