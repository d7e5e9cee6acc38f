// One one-shot chat completion inside the running AI task.
import type { AiTaskSlot } from "./ai-task-slot";
import { buildUtilityCompletionRequest, type UtilitySampling } from "./completion-requests";
import { firstChoice } from "./completion-reply";
import { member } from "./json-access";
import { KOBOLD_PATHS, type KoboldClient } from "./kobold-client";
import { INVALID_AI_RESPONSE } from "./stream-reader";

export interface UtilityCompletionRequest {
  system: string;
  user: string;
  sampling: UtilitySampling;
}

/**
 * Posts the request through the task slot and returns the parsed answer. A non-2xx answer
 * fails with "AI error: {status}"; callers with an error code of their own use `aiTaskFetch`.
 */
export async function requestUtilityCompletion(
  slot: AiTaskSlot,
  client: KoboldClient,
  request: UtilityCompletionRequest,
): Promise<unknown> {
  const body = buildUtilityCompletionRequest(request.system, request.user, request.sampling);
  const response = await slot.aiTaskFetch(client.url(KOBOLD_PATHS.chatCompletions), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`AI error: ${response.status}`);
  return response.json() as Promise<unknown>;
}

/** `choices[0].message.content`; fails with "Invalid AI response" where it is not a text. */
export function messageContent(reply: unknown): string {
  const content = member(member(firstChoice(reply), "message"), "content");
  if (typeof content !== "string") throw new Error(INVALID_AI_RESPONSE);
  return content;
}
