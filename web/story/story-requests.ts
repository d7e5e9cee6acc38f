import {
  readUsage,
  requestUtilityCompletion,
  type AiTaskSlot,
  type KoboldClient,
  type UtilitySampling,
} from "../ai";
import { isObject } from "../shell/record-helpers";

// Every story-memory request is one non-streamed chat completion inside the running
// "storyline" AI task, so the user's cancel reaches it.

export interface StoryAi {
  slot: AiTaskSlot;
  client: KoboldClient;
}

export interface StoryReply {
  /** `choices[0].message.content` when it is a text, else "". */
  output: string;
  finishReason: string;
  /** The answer stopped at its token budget. */
  truncated: boolean;
}

export function isTruncated(finishReason: string): boolean {
  return finishReason === "length" || finishReason === "max_tokens";
}

function firstMessageContent(reply: unknown): unknown {
  const choices = isObject(reply) ? reply.choices : undefined;
  const first: unknown = Array.isArray(choices) ? choices[0] : undefined;
  const message = isObject(first) ? first.message : undefined;
  return isObject(message) ? message.content : undefined;
}

/** Fails with "AI error: {status}" on an HTTP failure and with the reader's error on a body that is not JSON. */
export async function requestStoryCompletion(
  ai: StoryAi,
  system: string,
  user: string,
  sampling: UtilitySampling,
): Promise<StoryReply> {
  const reply = await requestUtilityCompletion(ai.slot, ai.client, {
    system,
    user,
    sampling,
  });
  const content = firstMessageContent(reply);
  const finishReason = readUsage(reply).finishReason ?? "";
  return {
    output: typeof content === "string" ? content : "",
    finishReason,
    truncated: isTruncated(finishReason),
  };
}
