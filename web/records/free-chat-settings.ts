import type { FreeChatSettings } from "./chat-types";
import { cutText, isObject, storedUnlessChanged } from "../shell/record-helpers";

// The tone of a free chat. Every chat carries one so that turning a chat free never meets a
// missing record; roleplay chats ignore it.

export const FREE_CHAT_INSTRUCTION_MAX_CHARS = 8_000;

export const FREE_CHAT_STYLES = [
  "balanced",
  "friendly",
  "formal",
  "creative",
  "technical",
] as const;
export const FREE_CHAT_LENGTHS = ["normal", "short", "detailed"] as const;
export const FREE_CHAT_BEHAVIORS = ["direct", "clarify"] as const;
export const FREE_CHAT_FORMATTINGS = ["markdown", "plain"] as const;

function choice<T extends string>(value: unknown, choices: readonly T[]): T {
  const found = choices.find((option) => option === value);
  return found ?? (choices[0] as T);
}

export function defaultFreeChatSettings(): FreeChatSettings {
  return {
    style: "balanced",
    length: "normal",
    behavior: "direct",
    formatting: "markdown",
    useLorebook: false,
    instruction: "",
  };
}

export function normalizeFreeChatSettings(value: unknown): FreeChatSettings {
  const stored = isObject(value) ? value : {};
  return storedUnlessChanged(value, {
    style: choice(stored.style, FREE_CHAT_STYLES),
    length: choice(stored.length, FREE_CHAT_LENGTHS),
    behavior: choice(stored.behavior, FREE_CHAT_BEHAVIORS),
    formatting: choice(stored.formatting, FREE_CHAT_FORMATTINGS),
    useLorebook: stored.useLorebook === true,
    instruction:
      typeof stored.instruction === "string"
        ? cutText(stored.instruction, FREE_CHAT_INSTRUCTION_MAX_CHARS)
        : "",
  });
}
