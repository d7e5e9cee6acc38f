// The compiled KoboldCpp stand-in's HTTP side on port 5001 as tests drive it: replies scripted
// ahead, held streams released, and the log of what it was asked. Only `fetch`, so the page's own
// tests can use it as well as the application tests.

export const FAKE_KOBOLD_URL = "http://127.0.0.1:5001";

/** How the fake answers one chat completion (tests/fakes/koboldcpp/README.md). */
export interface ReplyScript {
  text?: string;
  chunks?: string[];
  finish_reason?: string;
  completion_tokens?: number;
  delay_ms?: number;
  /** After this many pieces the stream holds until `releaseHeldReplies` or the client leaves. */
  hold_after?: number;
  status?: number;
  error_body?: string;
  /** A broken stream (tests/fakes/koboldcpp/README.md). */
  fault?: "close_at_once" | "cut_mid_line" | "invalid_utf8" | "long_line" | "idle";
  long_line_bytes?: number;
}

/** One request as the fake logged it. */
export interface LoggedRequest {
  method: string;
  path: string;
  /** The request's headers by name as they arrived. */
  headers: Record<string, string>;
  /** The body exactly as it was sent. */
  body: string;
  /** The body parsed, or null when it is no JSON. */
  json: unknown;
  /** The client left a streamed reply before its end. */
  disconnected: boolean;
}

/**
 * Sends one request to the fake. The fake closes a connection that stayed idle for five seconds
 * (after a long reply read slowly on a busy machine, say); a request sent on it at that moment
 * fails before the fake has read it, and goes once more, on a new connection.
 */
async function send(path: string, init?: RequestInit): Promise<Response> {
  try {
    return await fetch(FAKE_KOBOLD_URL + path, init);
  } catch (error) {
    if (!closedBeforeReading(error)) throw error;
    return fetch(FAKE_KOBOLD_URL + path, init);
  }
}

function closedBeforeReading(error: unknown): boolean {
  const cause =
    error instanceof Error ? (error.cause as { code?: unknown } | undefined) : undefined;
  return cause?.code === "UND_ERR_SOCKET";
}

async function post(path: string, body: unknown = {}): Promise<void> {
  const answer = await send(path, { method: "POST", body: JSON.stringify(body) });
  if (!answer.ok) {
    throw new Error(`The fake KoboldCpp refused ${path}: ${answer.status} ${await answer.text()}`);
  }
}

/** Queues the answers to the next chat completions, in order. */
export const queueReplies = (...scripts: ReplyScript[]) => post("/__fake/replies", scripts);

/** Lets every held stream go on whose request the fake has received. */
export const releaseHeldReplies = () => post("/__fake/release");

/** Forgets the logged requests and the queued replies. */
export const resetFakeKobold = () => post("/__fake/reset");

/** The chat completions the fake was asked for since the last reset, oldest first. */
export async function loggedCompletions(): Promise<LoggedRequest[]> {
  const answer = await send("/__fake/requests");
  const requests = (await answer.json()) as LoggedRequest[];
  return requests.filter((request) => request.path === "/v1/chat/completions");
}
