// The writing tools over real HTTP against the compiled KoboldCpp stand-in.
import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import {
  FAKE_KOBOLD_URL,
  loggedCompletions,
  queueReplies,
  resetFakeKobold,
} from "../../tests/e2e/harness/fake-kobold-http";
import { createAiModel, type AiModel } from "../ai";
import { now, sleep } from "../shell/clock";
import { testAiSettings } from "../ai/test-support/ai-settings";
import { said, testChat } from "../chat/test-support/chat-action-harness";
import { writingToolsOver } from "./writing/writing-tools-fixture";

let model: AiModel | null = null;

async function until(condition: () => boolean, limitMs = 5_000) {
  const deadline = now() + limitMs;
  while (!condition()) {
    if (now() > deadline) throw new Error("The condition did not come true in time.");
    await sleep(5);
  }
}

beforeEach(resetFakeKobold);
afterEach(() => {
  model?.dispose();
  model = null;
});

function readyModel(): AiModel {
  const none = () => Promise.resolve(null);
  model = createAiModel({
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
  model.koboldStatus.value = "ready";
  return model;
}

/** Each logged request's messages' roles and its fields after them, in the order sent. */
async function requestShapes() {
  return (await loggedCompletions()).map((request) => {
    const body = request.json as { messages: { role: string; content: string }[] };
    return { roles: body.messages.map((message) => message.role), keys: Object.keys(body), body };
  });
}

describe("proofreading against the model", () => {
  const source =
    "Mira geht heute an den Hafen und sucht ein Schiff nach Süden, aber keines fährt mehr.";

  it("retries a rejected answer strictly and gives up after the second", async () => {
    await queueReplies(
      { text: "Here is the corrected text: " + source },
      { text: "<ZANTO_SOURCE>" + source + "</ZANTO_SOURCE>" },
    );
    const tools = writingToolsOver(readyModel());
    tools.proofreader.openProofreader({ kind: "chatInput" }, source);
    await tools.proofreader.runProofreading();

    expect(tools.proofreader.error.value).toMatch(/^Das Modell hat auch beim zweiten Versuch/);
    expect(tools.proofreader.result.value).toBe("");
    const [first, second] = await requestShapes();
    for (const shape of [first, second]) {
      expect(shape?.roles).toEqual(["system", "user"]);
      expect(shape?.keys).toEqual([
        "messages",
        "temperature",
        "repetition_penalty",
        "top_p",
        "top_k",
        "max_tokens",
      ]);
    }
    expect(first?.body.messages[0]?.content).not.toContain("STRICT RETRY");
    expect(second?.body.messages[0]?.content).toContain(
      "STRICT RETRY: The previous response was rejected (assistant commentary instead of corrected text).",
    );
    expect(second?.body).toMatchObject({ temperature: 0.1 });
    expect(first?.body.messages[1]?.content).toContain(
      `<ZANTO_SOURCE>\n${source}\n</ZANTO_SOURCE>`,
    );
    expect(model?.slot.isAiTaskRunning.value).toBe(false);
  });

  it("takes the strict retry's correction and applies it to the chat input", async () => {
    const corrected = source.replace("Süden", "Norden");
    await queueReplies(
      { text: "I have fixed it." },
      { text: `<ZANTO_CORRECTED>${corrected}</ZANTO_CORRECTED>` },
    );
    const tools = writingToolsOver(readyModel());
    tools.proofreader.openProofreader({ kind: "chatInput" }, source);
    await tools.proofreader.runProofreading();
    expect(tools.proofreader.result.value).toBe(corrected);
    tools.proofreader.applyProofreading();
    expect(tools.userInput.value).toBe(corrected);
  });

  it("reports a server error with the AI error text", async () => {
    await queueReplies({ status: 500, error_body: "{}" });
    const tools = writingToolsOver(readyModel());
    tools.proofreader.openProofreader({ kind: "chatInput" }, "Hallo welt");
    await tools.proofreader.runProofreading();
    expect(tools.proofreader.error.value).toBe(
      "Die Textprüfung konnte nicht abgeschlossen werden. KI-Fehler: AI error: 500",
    );
  });
});

describe("a cancelled tool", () => {
  it("shows nothing and keeps its source", async () => {
    await queueReplies({ text: "<ZANTO_CORRECTED>Hallo Welt.</ZANTO_CORRECTED>", delay_ms: 2_000 });
    const ai = readyModel();
    const tools = writingToolsOver(ai);
    tools.proofreader.openProofreader({ kind: "chatInput" }, "Hallo welt");
    const run = tools.proofreader.runProofreading();
    await until(() => ai.slot.aiTaskPhase.value === "waiting");
    ai.slot.cancelAiTask();
    await run;
    expect(tools.proofreader.error.value).toBe("");
    expect(tools.proofreader.result.value).toBe("");
    expect(tools.proofreader.source.value).toBe("Hallo welt");
    expect(ai.slot.isAiTaskRunning.value).toBe(false);
  });
});

describe("the message rewrite against the model", () => {
  it("asks once more for a reply that differs only in case, then gives up", async () => {
    await queueReplies({ text: "hallo welt" }, { text: "HALLO WELT" });
    const chat = testChat("chat_1", { messages: [said("Hallo Welt")] });
    const tools = writingToolsOver(readyModel(), [chat]);
    tools.rewrite.openMessageRewrite("chat_1", 0);
    await tools.rewrite.runMessageRewrite();
    expect(tools.rewrite.error.value).toBe(
      "Die Nachricht konnte nicht neu formuliert werden. KI-Fehler: The model returned the unchanged message",
    );
    const [first, second] = await requestShapes();
    expect(first?.keys).toEqual(["messages", "temperature", "top_p", "max_tokens"]);
    expect(first?.body.messages[1]?.content).toBe("Hallo Welt");
    expect(second?.body.messages[0]?.content).toContain("IMPORTANT RETRY");
    expect(second?.body).toMatchObject({ temperature: 0.85 });
  });

  it("rewrites the last message and lets the location follow it", async () => {
    await queueReplies({ text: "Ich betrete den Hafen." });
    const chat = testChat("chat_1", {
      messages: [said("Hallo", "ai"), said("Ich gehe zum Hafen.")],
    });
    const tools = writingToolsOver(readyModel(), [chat]);
    tools.rewrite.openMessageRewrite("chat_1", 1);
    await tools.rewrite.runMessageRewrite();
    tools.rewrite.applyMessageRewrite();
    expect(tools.chats.value[0]?.messages[1]?.content).toBe("Ich betrete den Hafen.");
    expect(tools.located).toEqual(["Ich betrete den Hafen."]);
  });
});

describe("the draft enhancement against the model", () => {
  const draft = 'Ich trete an den Tresen. "Ein Bier, bitte." Ich lege eine Münze hin. „Danke.“';

  it("keeps a second try that dropped a passage for review", async () => {
    const dropped =
      "Ich trete langsam an den alten Tresen, das Holz ist warm. [[ZANTO_PROTECTED_DIALOGUE_1]] Ich lege eine Münze hin und warte.";
    await queueReplies({ text: `<ZANTO_EXPANDED>${dropped}</ZANTO_EXPANDED>` }, { text: dropped });
    const chat = testChat("chat_1", { messages: [said("Willkommen!", "ai")] });
    const tools = writingToolsOver(readyModel(), [chat]);
    tools.userInput.value = draft;
    tools.enhancer.openDraftEnhancer();
    await tools.enhancer.runDraftEnhancement();

    expect(tools.enhancer.needsReview.value).toBe(true);
    expect(tools.enhancer.notice.value).toMatch(/^Das Modell hat direkte Rede verändert/);
    expect(tools.enhancer.result.value).toContain('"Ein Bier, bitte."');
    const [first, second] = await requestShapes();
    expect(first?.roles).toEqual(["system", "user"]);
    expect(first?.keys).toEqual([
      "messages",
      "temperature",
      "repetition_penalty",
      "top_p",
      "max_tokens",
    ]);
    const user = first?.body.messages[1]?.content ?? "";
    expect(user).toContain(
      '<ZANTO_IMMUTABLE_DIALOGUE>\n[[ZANTO_PROTECTED_DIALOGUE_1]] = "Ein Bier, bitte."\n[[ZANTO_PROTECTED_DIALOGUE_2]] = „Danke.“\n</ZANTO_IMMUTABLE_DIALOGUE>',
    );
    expect(user).not.toContain("Ein Bier, bitte.\n</ZANTO_SOURCE_DRAFT>");
    expect(second?.body.messages[0]?.content).toContain(
      "STRICT RETRY: The previous output was rejected (dialogue-mismatch).",
    );

    tools.enhancer.applyDraftEnhancement();
    expect(tools.enhancer.error.value).toBe("");
    expect(tools.userInput.value).toContain("Ich trete langsam an den alten Tresen");
  });
});
