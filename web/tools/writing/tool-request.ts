import {
  messageContent,
  requestUtilityCompletion,
  type AiTaskSlot,
  type KoboldClient,
  type UtilitySampling,
} from "../../ai";

// The tool completion request: one non-streamed chat completion with exactly a system and a
// user message, sent inside the running AI task so the user's cancel reaches it.

export interface ToolAi {
  readonly slot: AiTaskSlot;
  readonly client: KoboldClient;
}

/** The model's text; "AI error: {status}" on an HTTP failure, "Invalid AI response" without text. */
export async function requestToolText(
  ai: ToolAi,
  system: string,
  user: string,
  sampling: UtilitySampling,
): Promise<string> {
  const reply = await requestUtilityCompletion(ai.slot, ai.client, { system, user, sampling });
  return messageContent(reply);
}

/** Prompt lines joined by line breaks; the lines a condition left out (empty) are dropped. */
export function promptLines(lines: readonly (string | false)[]): string {
  return lines.filter((line): line is string => line !== false && line !== "").join("\n");
}

/**
 * Runs the work of a task whose slot the caller holds and always gives the slot back. A cancel
 * by the user shows nothing; any other failure goes to `fail`.
 */
export async function runToolTask(
  slot: AiTaskSlot,
  work: () => Promise<void>,
  fail: (error: unknown) => void,
): Promise<void> {
  try {
    await work();
  } catch (error) {
    if (!slot.isAiTaskCancellation(error)) fail(error);
  } finally {
    slot.endAiTask();
  }
}
