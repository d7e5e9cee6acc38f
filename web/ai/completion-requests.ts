// The JSON bodies of the two kinds of chat completion. Field order is part of the contract:
// the objects are built in the order KoboldCpp is sent them and serialised as they stand.
import { DRY_SEQUENCE_BREAKERS, type AiParams } from "./sampling-params";
import type { RequestMessage } from "./token-estimate";

export interface StreamedCompletionOptions {
  messages: readonly RequestMessage[];
  params: AiParams;
  /** Sent verbatim and in this order; an empty list is sent as an empty array. */
  stop: readonly string[];
  /**
   * The context the running server works with, 0 when unknown. Only chat replies carry a
   * context limit; theater turns leave this out and send none.
   */
  trueContextLength?: number;
}

export function buildStreamedCompletionRequest(options: StreamedCompletionOptions) {
  const { messages, params, stop, trueContextLength } = options;
  return {
    messages,
    temperature: params.temperature,
    repetition_penalty: params.rep_pen,
    top_p: params.top_p,
    top_k: params.top_k,
    min_p: params.min_p,
    dry_multiplier: params.dry_multiplier,
    dry_base: params.dry_base,
    dry_allowed_length: params.dry_allowed_length,
    dry_penalty_last_n: params.dry_penalty_last_n,
    dry_sequence_breakers: params.dry_multiplier > 0 ? DRY_SEQUENCE_BREAKERS : [],
    max_tokens: params.max_tokens,
    ...(trueContextLength === undefined
      ? {}
      : { max_context_length: chatContextLimit(params.context_tokens, trueContextLength) }),
    stop,
    stream: true,
  };
}

/** The chat's context window, held to what the server really works with when that is known. */
export function chatContextLimit(contextTokens: number, trueContextLength: number): number {
  return trueContextLength > 0 ? Math.min(contextTokens, trueContextLength) : contextTokens;
}

/** The sampling fields of a one-shot request, in the order they are sent. */
export interface UtilitySampling {
  temperature: number;
  repetition_penalty?: number;
  top_p?: number;
  top_k?: number;
  max_tokens: number;
  stream?: false;
}

/** One system and one user message followed by the request's own sampling fields. */
export function buildUtilityCompletionRequest(
  system: string,
  user: string,
  sampling: UtilitySampling,
) {
  return {
    messages: [
      { role: "system", content: system },
      { role: "user", content: user },
    ],
    ...sampling,
  };
}
