// The AI control over real HTTP against the compiled KoboldCpp stand-in.
import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import {
  FAKE_KOBOLD_URL,
  loggedCompletions,
  queueReplies,
  resetFakeKobold,
} from "../../tests/e2e/harness/fake-kobold-http";
import { now, sleep } from "../shell/clock";
import { createAiModel, type AiModel } from "./ai-model";
import { streamChatCompletion } from "./streamed-completion";
import { defaultAiParams } from "./sampling-params";
import { proofreadingSampling } from "./utility-sampling";
import { messageContent, requestUtilityCompletion } from "./utility-completion";
import { testAiSettings } from "./test-support/ai-settings";

let model: AiModel | null = null;

beforeEach(resetFakeKobold);
afterEach(() => {
  model?.dispose();
  model = null;
});

function createModel(): AiModel {
  const none = () => Promise.resolve(null);
  return createAiModel({
    baseUrl: FAKE_KOBOLD_URL,
    language: signal("de"),
    stateLoaded: signal(true),
    settings: testAiSettings(),
    aiConfigOpen: signal(false),
    chats: { openChat: signal(null), findChat: () => null, updateChat: () => false },
    imageJob: {
      isImageGenerating: signal(false),
      imageCancelling: signal(false),
      cancelImageJob: () => undefined,
    },
    theater: { theaterTurnRunning: signal(false), stopTheater: () => undefined },
    dialogs: { chooseFile: none, showMessage: () => Promise.resolve() },
    openHelp: () => undefined,
  });
}

async function until(condition: () => boolean | Promise<boolean>, limitMs = 5_000) {
  const deadline = now() + limitMs;
  while (!(await condition())) {
    if (now() > deadline) throw new Error("The condition did not come true in time.");
    await sleep(5);
  }
}

const messages = [
  { role: "system" as const, content: "Du bist Mira, eine Schmugglerin." },
  { role: "user" as const, content: "Wohin fahren wir?" },
];

describe("the AI control over HTTP", () => {
  it("streams a reply into the session", async () => {
    await queueReplies({
      chunks: ["Nach ", "Süden", ", über das Meer."],
      completion_tokens: 9,
      // Long enough for a keep-alive comment before each piece, which is no piece of the reply.
      delay_ms: 250,
    });
    model = createModel();
    const { session } = model;
    session.isGenerating.value = true;
    session.beginGeneration("Mira", 500);
    const text = await streamChatCompletion(session, model.client, {
      messages,
      params: defaultAiParams(),
      stop: ["\nDu:", "<|eot_id|>"],
      trueContextLength: 4_096,
    });
    const measure = await session.resolveGeneratedTokenCount(text, 500);
    session.endGeneration();
    session.isGenerating.value = false;

    expect(text).toBe("Nach Süden, über das Meer.");
    expect(measure).toEqual({ outputTokens: 9, maxTokens: 500, exact: true, finishReason: "stop" });
    expect(session.streamChunkCount.value).toBe(3);
    expect(session.generationPhase.value).toBe("finishing");
    const [completion] = await loggedCompletions();
    expect(completion!.body).toBe(
      `{"messages":${JSON.stringify(messages)},"temperature":0.8,"repetition_penalty":1.1,"top_p":0.9,` +
        '"top_k":40,"min_p":0,"dry_multiplier":0,"dry_base":1.75,"dry_allowed_length":2,' +
        '"dry_penalty_last_n":1024,"dry_sequence_breakers":[],"max_tokens":500,' +
        '"max_context_length":4096,"stop":["\\nDu:","<|eot_id|>"],"stream":true}',
    );
  });

  it("cancels a reply mid-stream, and the server sees the client go", async () => {
    // The rest never comes: the client has to stop reading by itself.
    await queueReplies({ chunks: ["Wir fahren "], hold_after: 1 });
    model = createModel();
    const { session } = model;
    session.isGenerating.value = true;
    session.beginGeneration("Mira", 500);
    const reply = streamChatCompletion(session, model.client, {
      messages,
      params: defaultAiParams(),
      stop: [],
    });
    const outcome = reply.then(
      () => "finished",
      (error: unknown) => session.classifyFailure(error),
    );
    await until(() => session.streamChunkCount.value === 1);
    model.games.cancelAiActivity();

    await expect(outcome).resolves.toEqual({ cancelled: true });
    await until(async () => (await loggedCompletions())[0]?.disconnected === true);
    expect(session.generationPhase.value).toBe("cancelled");
    expect(session.streamedText.value).toBe("Wir fahren ");
    session.endGeneration();
  });

  it("runs one one-shot task and refuses a second meanwhile", async () => {
    await queueReplies({ text: "Wohin fahren wir?" });
    model = createModel();
    const { slot } = model;
    expect(slot.beginAiTask("proofreading")).toBe(true);
    expect(slot.beginAiTask("scene-draft")).toBe(false);
    expect(model.aiActivityKind.value).toBe("ai-stopped");
    model.koboldStatus.value = "ready";
    expect(model.aiActivityKind.value).toBe("text-utility");
    try {
      const reply = await requestUtilityCompletion(slot, model.client, {
        system: "Korrigiere den Text.",
        user: "Wohin fahren wir",
        sampling: proofreadingSampling(16, false),
      });
      expect(messageContent(reply)).toBe("Wohin fahren wir?");
      expect(slot.aiTaskPhase.value).toBe("waiting");
    } finally {
      slot.endAiTask();
    }
    const [completion] = await loggedCompletions();
    expect(completion!.body).toBe(
      '{"messages":[{"role":"system","content":"Korrigiere den Text."},{"role":"user","content":"Wohin fahren wir"}],' +
        '"temperature":0.05,"repetition_penalty":1,"top_p":1,"top_k":0,"max_tokens":500}',
    );
    expect(slot.isAiTaskRunning.value).toBe(false);
  });

  it("reports a server error of a one-shot task with its status", async () => {
    await queueReplies({ status: 503, error_body: '{"error":"busy"}' });
    model = createModel();
    model.slot.beginAiTask("scene-rewrite");
    await expect(
      requestUtilityCompletion(model.slot, model.client, {
        system: "s",
        user: "u",
        sampling: proofreadingSampling(1, false),
      }),
    ).rejects.toThrow(/^AI error: 503$/);
    model.slot.endAiTask();
  });
});
