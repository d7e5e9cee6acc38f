// @vitest-environment node
import { signal } from "@preact/signals";
import { afterEach, describe, expect, it } from "vitest";
import { createAiTaskSlot, createKoboldClient, type KoboldStatus } from "../../ai";
import {
  json,
  startFakeKobold,
  type FakeKoboldServer,
} from "../../ai/test-support/fake-kobold-server.js";
import { said, testChat } from "../../chat/test-support/chat-action-harness";
import { writingToolsOver } from "./writing-tools-fixture";

// The tools' refusals, targets and retries over a scripted stand-in on a free port.

let server: FakeKoboldServer | null = null;
afterEach(async () => {
  await server?.close();
  server = null;
});

const completion = (content: string) => ({ choices: [{ message: { content } }] });

/**
 * Answers the chat completions with these texts in turn, the last one again and again; an answer
 * that is no text is sent as the whole body.
 */
async function toolsAnswering(answers: (string | object)[], chats = [testChat("chat_1")]) {
  let next = 0;
  server = await startFakeKobold({
    "POST /v1/chat/completions": (_request, response) => {
      const answer = answers[Math.min(next++, answers.length - 1)] ?? "";
      void json(200, typeof answer === "string" ? completion(answer) : answer)(_request, response);
    },
  });
  const isGenerating = signal(false);
  const slot = createAiTaskSlot({ isGenerating, isImageGenerating: signal(false) });
  const koboldStatus = signal<KoboldStatus>("ready");
  const client = createKoboldClient(server.baseUrl);
  const tools = writingToolsOver({ slot, client, koboldStatus }, chats);
  const sent = () => server?.requests.filter((request) => request.method === "POST").length ?? 0;
  return { ...tools, slot, koboldStatus, isGenerating, sent };
}

describe("the proofreader's refusals", () => {
  it.each<[string, string, string, number]>([
    ["8,000 characters are sent", "a".repeat(8_000), "", 1],
    ["8,001 are refused", "a".repeat(8_001), "Der Text ist für eine einzelne Prüfung zu lang.", 0],
    ["spaces only are refused", "   ", "Bitte gib zuerst einen Text ein.", 0],
  ])("%s", async (_case, source, error, requests) => {
    const tools = await toolsAnswering([`<ZANTO_CORRECTED>${source}</ZANTO_CORRECTED>`]);
    tools.proofreader.openProofreader({ kind: "chatInput" }, source);
    await tools.proofreader.runProofreading();
    expect(tools.proofreader.error.value.startsWith(error)).toBe(true);
    expect(tools.sent()).toBe(requests);
  });

  it.each([
    ["no message", { choices: [{}] }],
    ["no content", { choices: [{ message: {} }] }],
    ["a number for content", { choices: [{ message: { content: 7 } }] }],
  ])("fails on a reply with %s, without a retry", async (_case, reply) => {
    const tools = await toolsAnswering([reply]);
    tools.proofreader.openProofreader({ kind: "chatInput" }, "Hallo welt");
    await tools.proofreader.runProofreading();
    expect(tools.proofreader.error.value).toBe(
      "Die Textprüfung konnte nicht abgeschlossen werden. KI-Fehler: Invalid AI response",
    );
    expect(tools.sent()).toBe(1);
  });

  it("refuses without a model and while the AI is busy, sending nothing", async () => {
    const tools = await toolsAnswering(["x"]);
    tools.proofreader.openProofreader({ kind: "chatInput" }, "Hallo");
    tools.koboldStatus.value = "stopped";
    await tools.proofreader.runProofreading();
    expect(tools.proofreader.error.value).toBe(
      "⚠️ Bitte starte zuerst die Text-KI (Modell laden).",
    );
    tools.koboldStatus.value = "ready";
    tools.isGenerating.value = true;
    await tools.proofreader.runProofreading();
    expect(tools.proofreader.error.value).toBe(
      "Die Text-KI bearbeitet bereits eine andere Aufgabe.",
    );
    expect(tools.sent()).toBe(0);
  });

  it("notes an unchanged text and still applies it", async () => {
    const tools = await toolsAnswering(["<ZANTO_CORRECTED>Hallo Welt.</ZANTO_CORRECTED>"]);
    tools.proofreader.openProofreader({ kind: "chatInput" }, " Hallo Welt. ");
    await tools.proofreader.runProofreading();
    expect(tools.proofreader.notice.value).toBe(
      "Die lokale KI hat keine Änderungen vorgeschlagen.",
    );
    tools.proofreader.applyProofreading();
    expect(tools.userInput.value).toBe("Hallo Welt.");
    expect(tools.open.proofreader.value).toBe(false);
  });
});

describe("applying a proofreading", () => {
  it("refuses a scene deleted meanwhile and keeps the dialog open", async () => {
    const tools = await toolsAnswering(["<ZANTO_CORRECTED>Die Szene.</ZANTO_CORRECTED>"]);
    tools.proofreader.openProofreader({ kind: "sceneContent", id: "scene_1" }, "Die szene.");
    await tools.proofreader.runProofreading();
    tools.sceneBook.value = [];
    tools.proofreader.applyProofreading();
    expect(tools.proofreader.error.value).toMatch(/^Das ursprüngliche Textfeld/);
    expect(tools.open.proofreader.value).toBe(true);
  });

  it("writes the edited message only while its editor is open", async () => {
    const chat = testChat("chat_1", { messages: [said("Hallo")] });
    const tools = await toolsAnswering(["<ZANTO_CORRECTED>Hallo!</ZANTO_CORRECTED>"], [chat]);
    tools.proofreader.openProofreader({ kind: "messageEdit" }, "Hallo");
    await tools.proofreader.runProofreading();
    tools.proofreader.applyProofreading();
    expect(tools.proofreader.error.value).toMatch(/^Das ursprüngliche Textfeld/);
    tools.editing.editingChatId.value = "chat_1";
    tools.editing.editingIndex.value = 0;
    tools.proofreader.applyProofreading();
    expect(tools.editing.editingText.value).toBe("Hallo!");
    expect(tools.proofreader.isProofreading.value).toBe(false);
  });

  it("closes only while no check runs, keeping source and result", async () => {
    const tools = await toolsAnswering(["<ZANTO_CORRECTED>Hallo.</ZANTO_CORRECTED>"]);
    tools.proofreader.openProofreader({ kind: "chatInput" }, "Hallo");
    const run = tools.proofreader.runProofreading();
    tools.proofreader.closeProofreader();
    expect(tools.open.proofreader.value).toBe(true);
    await run;
    tools.proofreader.closeProofreader();
    expect([tools.open.proofreader.value, tools.proofreader.source.value]).toEqual([
      false,
      "Hallo",
    ]);
    expect(tools.proofreader.result.value).toBe("Hallo.");
  });
});

describe("the message rewrite", () => {
  it("refuses to apply when the message vanished and keeps the dialog", async () => {
    const chat = testChat("chat_1", { messages: [said("Ich gehe."), said("Gut.", "ai")] });
    const tools = await toolsAnswering(["Ich laufe los."], [chat]);
    tools.rewrite.openMessageRewrite("chat_1", 0);
    expect(tools.rewrite.rewriteHasLaterMessages()).toBe(true);
    await tools.rewrite.runMessageRewrite();
    tools.chats.value = [testChat("chat_1", { messages: [said("Gut.", "ai")] })];
    tools.rewrite.applyMessageRewrite();
    expect(tools.rewrite.error.value).toBe("Die Nachricht konnte nicht neu formuliert werden.");
    expect(tools.open.rewrite.value).toBe(true);
  });

  it("rewrites an earlier message without moving the location", async () => {
    const chat = testChat("chat_1", { messages: [said("Ich gehe."), said("Gut.", "ai")] });
    const tools = await toolsAnswering(["Ich laufe los."], [chat]);
    tools.rewrite.openMessageRewrite("chat_1", 0);
    await tools.rewrite.runMessageRewrite();
    tools.rewrite.applyMessageRewrite();
    expect(tools.chats.value[0]?.messages.map((message) => message.content)).toEqual([
      "Ich laufe los.",
      "Gut.",
    ]);
    expect(tools.located).toEqual([]);
  });
});

describe("the draft enhancer", () => {
  const roleplay = () => testChat("chat_1", { messages: [said("Willkommen.", "ai")] });

  it.each<[string, string, string]>([
    ["an unclosed „", "Ich rufe „Halt!", "Der Entwurf enthält eine nicht geschlossene"],
    ["a draft of 6,001 characters", "a".repeat(6_001), "Der Entwurf ist zu lang."],
    ["an inch mark is no quotation", 'Ein 12" Brett.', ""],
  ])("%s", async (_case, draft, error) => {
    const tools = await toolsAnswering(
      [`<ZANTO_EXPANDED>${draft} ${"Mehr Text. ".repeat(20)}</ZANTO_EXPANDED>`],
      [roleplay()],
    );
    tools.userInput.value = draft;
    tools.enhancer.openDraftEnhancer();
    await tools.enhancer.runDraftEnhancement();
    expect(tools.enhancer.error.value.startsWith(error)).toBe(true);
    expect(tools.sent() > 0).toBe(error === "");
  });

  it("retries a valid answer that added too little, keeping the longer valid one", async () => {
    const draft = `Ich gehe. ${"Schritt für Schritt. ".repeat(19)}`.trim();
    const slightly = `${draft} Langsam.`;
    const longer = `${draft} Langsam und leise, der Boden knarrt unter mir.`;
    const tools = await toolsAnswering([slightly, longer], [roleplay()]);
    tools.userInput.value = draft;
    tools.enhancer.openDraftEnhancer();
    await tools.enhancer.runDraftEnhancement();
    expect(tools.sent()).toBe(2);
    expect([tools.enhancer.result.value, tools.enhancer.notice.value]).toEqual([longer, ""]);
  });

  it("keeps a too short first answer with a notice when the retry is not better", async () => {
    const draft = `Ich gehe. ${"Schritt für Schritt. ".repeat(19)}`.trim();
    const slightly = `${draft} Langsam.`;
    const tools = await toolsAnswering([slightly, `${draft} "Neu!"`], [roleplay()]);
    tools.userInput.value = draft;
    tools.enhancer.openDraftEnhancer();
    await tools.enhancer.runDraftEnhancement();
    expect(tools.enhancer.result.value).toBe(slightly);
    expect(tools.enhancer.notice.value).toMatch(
      /^Die sichere Ausgabe erweitert den Entwurf nur wenig/,
    );
  });

  it("refuses to apply after another chat was opened", async () => {
    const other = testChat("chat_2");
    const tools = await toolsAnswering(
      [`<ZANTO_EXPANDED>Ich gehe langsam los, ganz ruhig und leise.</ZANTO_EXPANDED>`],
      [roleplay(), other],
    );
    tools.userInput.value = "Ich gehe.";
    tools.enhancer.openDraftEnhancer();
    await tools.enhancer.runDraftEnhancement();
    tools.openChat.value = other;
    tools.enhancer.applyDraftEnhancement();
    expect(tools.enhancer.error.value).toMatch(
      /^Der ursprüngliche Rollenspielchat ist nicht mehr aktiv/,
    );
    expect(tools.userInput.value).toBe("Ich gehe.");
  });

  it("reports an invalid outcome with its reason", async () => {
    const tools = await toolsAnswering(["[[ZANTO_PROTECTED_DIALOGUE_9]] Ich gehe."], [roleplay()]);
    tools.userInput.value = "Ich gehe.";
    tools.enhancer.openDraftEnhancer();
    await tools.enhancer.runDraftEnhancement();
    expect(tools.enhancer.error.value).toBe(
      "Die KI hat die Bedeutung, direkte Rede oder Sicherheitsregeln nicht zuverlässig beibehalten. Der Vorschlag wurde verworfen. Prüfgrund: unremoved-marker.",
    );
  });
});
