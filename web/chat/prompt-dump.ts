import type { RequestMessage } from "../ai";
import { assembleChatPrompt } from "./prompt-assembly";
import { readPromptFixture } from "./prompt-fixture";

// What the model receives for a stored chat, as readable text: one block per message.

export function formatMessageList(messages: readonly RequestMessage[]): string {
  return messages
    .map(
      (message, index) => `──────── ${index + 1} · ${message.role} ────────\n${message.content}\n`,
    )
    .join("\n");
}

/** The message list of a fixture document, or the error that ends its request. */
export function dumpPrompt(fixture: unknown): string {
  const { sources, request } = readPromptFixture(fixture);
  const assembly = assembleChatPrompt(sources, request);
  return assembly.ok ? formatMessageList(assembly.prompt.messages) : `Error: ${assembly.error}\n`;
}
