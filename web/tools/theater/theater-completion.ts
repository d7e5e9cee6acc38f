// The requests of a turn inside the open generation session, and the completion of a turn that
// was cut at the token limit.
import { batch } from "@preact/signals";
import { streamChatCompletion } from "../../ai";
import {
  THEATER_MESSAGE_MAX_CHARS,
  type TheaterRole,
  type TheaterSession,
} from "../theater-records";
import { buildTheaterContinuationMessages, joinContinuation } from "./continuation";
import type { TheaterEngineDeps } from "./theater-engine-deps";
import type { TheaterRunState } from "./theater-run-state";
import { theaterMessages, theaterStrings } from "./theater-strings";
import type { StageMessage } from "./stage-prompt";
import { isTheaterTurnTruncated } from "./truncation";
import { extractTheaterTurn } from "./turn-extraction";

export interface ContinuationResult {
  content: string;
  truncated: boolean;
  continuationCount: number;
}

export interface TurnRequestContext {
  deps: TheaterEngineDeps;
  run: TheaterRunState;
  token: number;
}

/** One streamed request; no context length is sent, the session's limit covers the turn. */
export function streamTheaterCompletion(
  { deps }: TurnRequestContext,
  messages: readonly StageMessage[],
  stop: readonly string[],
): Promise<string> {
  return streamChatCompletion(deps.generation, deps.client, {
    messages,
    params: deps.aiParams.peek(),
    stop,
  });
}

export function theaterTurnIsCut(context: TurnRequestContext, raw: string): Promise<boolean> {
  const { generation, aiParams } = context.deps;
  return isTheaterTurnTruncated(raw, aiParams.peek().max_tokens, (text, max) =>
    generation.resolveGeneratedTokenCount(text, max),
  );
}

/** Prepares the generation session and the status for the next continuation request. */
export function setContinuationProgress(
  { deps, run }: TurnRequestContext,
  roleName: string,
  section: number,
  total: number,
) {
  const { generation } = deps;
  const language = deps.language.peek();
  batch(() => {
    generation.resetRequestFields();
    generation.generationPhase.value = "processing";
    generation.promptTokenEstimate.value = 0;
    generation.generationSpeaker.value = roleName;
    run.theaterSectionNumber.value = section;
    run.theaterSectionTotal.value = total;
    run.theaterStatus.value = theaterMessages(language).completing(
      roleName,
      theaterStrings(language).section,
      section,
      total,
    );
  });
}

/**
 * Continues a cut turn until it is whole, the limit of requests is spent, it reaches 30,000
 * characters, a request adds nothing, or the operation goes stale. `context` is the session as
 * it was before the turn: the echo test compares with it.
 */
export async function completeTruncatedTurn(
  request: TurnRequestContext,
  parts: {
    session: TheaterSession;
    context: TheaterSession;
    role: TheaterRole;
    stageMessages: readonly StageMessage[];
    stop: readonly string[];
  },
  start: { content: string; truncated: boolean },
  limit: number,
): Promise<ContinuationResult> {
  const { run, token } = request;
  const language = request.deps.language.peek();
  let { content, truncated } = start;
  let count = 0;
  while (
    truncated &&
    count < limit &&
    content.length < THEATER_MESSAGE_MAX_CHARS &&
    run.isLive(token)
  ) {
    count += 1;
    setContinuationProgress(request, parts.role.name, count + 1, limit + 1);
    const messages = buildTheaterContinuationMessages(parts.stageMessages, parts.role, content);
    const raw = await streamTheaterCompletion(request, messages, parts.stop);
    if (!run.isLive(token)) break;
    const cut = await theaterTurnIsCut(request, raw);
    if (!run.isLive(token)) break;
    const addition = extractTheaterTurn(raw, parts.context, parts.role, language);
    const joined = addition === "" ? null : joinContinuation(content, addition, language);
    if (joined === null || joined.length <= content.length) break;
    content = joined;
    truncated = cut;
  }
  if (content.length >= THEATER_MESSAGE_MAX_CHARS) truncated = true;
  return { content, truncated, continuationCount: count };
}
