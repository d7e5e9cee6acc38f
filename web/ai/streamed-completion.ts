// One streamed completion inside the open generation session: estimate, post, read.
import {
  buildStreamedCompletionRequest,
  type StreamedCompletionOptions,
} from "./completion-requests";
import type { GenerationSession } from "./generation-session";
import type { KoboldClient } from "./kobold-client";
import { readCompletionStream } from "./stream-reader";
import { estimateMessagesTokens } from "./token-estimate";

export const NO_GENERATION_CONTROLLER = "Generation controller unavailable";

/**
 * Sends the request with the session's abort signal and returns the session's whole text.
 * The session must be open; a caller that sends a second request in it clears the
 * per-request fields first (`resetRequestFields`), or the earlier text stays in front.
 */
export async function streamChatCompletion(
  session: GenerationSession,
  client: KoboldClient,
  options: StreamedCompletionOptions,
): Promise<string> {
  const controller = session.generationAbortController.peek();
  if (!controller) throw new Error(NO_GENERATION_CONTROLLER);
  // A cancel during prompt assembly keeps its "cancelled" phase and ends here.
  controller.signal.throwIfAborted();
  session.promptTokenEstimate.value = estimateMessagesTokens(options.messages);
  session.generationPhase.value = "processing";
  const body = buildStreamedCompletionRequest(options);
  const response = await client.postStreamedCompletion(body, controller.signal);
  return readCompletionStream(response, session.streamTarget);
}
