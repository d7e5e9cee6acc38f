import { after } from "../shell/clock";

export const DEFAULT_FETCH_TIMEOUT_MS = 30_000;

export function timeoutMessage(timeoutMs: number): string {
  return `Request timed out after ${Math.round(timeoutMs / 1000)} seconds`;
}

/**
 * Sends one request with a time limit that covers only the wait for the answer's headers. A
 * signal in `init` is chained in (also when it was aborted before the call) and passes its own
 * reason on. Once the headers are in, the timer and the chaining end, so the body is read
 * without a limit: callers that must be able to stop a body hand their signal to `fetch`.
 */
export async function fetchWithTimeout(
  url: string,
  init: RequestInit = {},
  timeoutMs: number = DEFAULT_FETCH_TIMEOUT_MS,
): Promise<Response> {
  const controller = new AbortController();
  const outer = init.signal;
  const forwardAbort = () => {
    controller.abort(outer?.reason);
  };
  if (outer?.aborted) forwardAbort();
  else outer?.addEventListener("abort", forwardAbort, { once: true });

  const timeoutError = new Error(timeoutMessage(timeoutMs));
  const cancelTimer = after(timeoutMs, () => {
    controller.abort(timeoutError);
  });
  try {
    return await fetch(url, { ...init, signal: controller.signal });
  } catch (error) {
    // Whatever the transport made of the abort, a time-out reads as one.
    if (controller.signal.reason === timeoutError) throw timeoutError;
    throw error;
  } finally {
    cancelTimer();
    outer?.removeEventListener("abort", forwardAbort);
  }
}
