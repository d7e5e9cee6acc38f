// A storyline task over scripted answers: each request takes the next answer and its body is
// recorded as sent.
import { signal } from "@preact/signals";
import { vi } from "vitest";
import { createAiTaskSlot, createKoboldClient, defaultAiParams } from "../ai";
import type { ChatMessage } from "../records";
import type { SectionVoices } from "./story-sections";
import type { StoryAi } from "./story-requests";

export type ScriptedAnswer = string | { status: number } | { body: unknown } | Error;

/** A chat completion answer whose content is `content`. */
export function completion(content: string, finishReason = "stop"): { body: unknown } {
  return { body: { choices: [{ message: { content }, finish_reason: finishReason }] } };
}

export function createStoryAi(answers: ScriptedAnswer[]) {
  const bodies: Record<string, unknown>[] = [];
  const queue = [...answers];
  vi.stubGlobal("fetch", (_url: string, init: RequestInit) => {
    bodies.push(JSON.parse(init.body as string) as Record<string, unknown>);
    const answer = queue.shift() ?? completion("");
    if (answer instanceof Error) return Promise.reject(answer);
    if (typeof answer === "string") return Promise.resolve(new Response(answer, { status: 200 }));
    if ("status" in answer) return Promise.resolve(new Response("busy", { status: answer.status }));
    return Promise.resolve(new Response(JSON.stringify(answer.body), { status: 200 }));
  });
  const slot = createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) });
  slot.beginAiTask("storyline");
  const ai: StoryAi = { slot, client: createKoboldClient() };
  return { ai, bodies, slot };
}

export const TEST_LIMITS = { globalParams: defaultAiParams(), trueContextLength: 0 };

export const TEST_VOICES: SectionVoices = {
  userText: (message) => message.content,
  userName: () => "Mara",
  characterName: (charId) => (charId === "char_wirt" ? "Wirt" : ""),
};

export function messagesOf(...lines: (readonly [ChatMessage["role"], string])[]): ChatMessage[] {
  return lines.map(([role, content]) => ({
    role,
    content,
    charId: role === "ai" ? "char_wirt" : null,
  }));
}
