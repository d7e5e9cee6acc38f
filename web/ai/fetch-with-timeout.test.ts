import { afterEach, describe, expect, it, vi } from "vitest";
import { fetchWithTimeout } from "./fetch-with-timeout";

/** A fetch whose answer is held until the test releases it, and that honours its signal. */
function heldFetch() {
  const calls: { signal: AbortSignal; answer: (response: Response) => void }[] = [];
  const fake = (_url: string, init: RequestInit) =>
    new Promise<Response>((resolve, reject) => {
      const signal = init.signal as AbortSignal;
      if (signal.aborted) {
        reject(signal.reason as Error);
        return;
      }
      signal.addEventListener("abort", () => {
        reject(signal.reason as Error);
      });
      calls.push({ signal, answer: resolve });
    });
  vi.stubGlobal("fetch", fake);
  return calls;
}

afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

describe("fetchWithTimeout", () => {
  it("fails with the time-out text when no headers arrived in time", async () => {
    vi.useFakeTimers();
    heldFetch();
    const pending = fetchWithTimeout("http://x/", {}, 2_500);
    const failed = expect(pending).rejects.toThrow(/^Request timed out after 3 seconds$/);
    await vi.advanceTimersByTimeAsync(2_500);
    await failed;
  });

  it("ends the limit and the chaining once the headers are in", async () => {
    vi.useFakeTimers();
    const calls = heldFetch();
    const outer = new AbortController();
    const pending = fetchWithTimeout("http://x/", { signal: outer.signal }, 1_000);
    calls[0]!.answer(new Response("ok"));
    await expect(pending).resolves.toBeInstanceOf(Response);
    await vi.advanceTimersByTimeAsync(5_000);
    outer.abort(new Error("late cancel"));
    expect(calls[0]!.signal.aborted).toBe(false);
  });

  it("passes the given signal's reason on, also when it was aborted before the call", async () => {
    heldFetch();
    const outer = new AbortController();
    const pending = fetchWithTimeout("http://x/", { signal: outer.signal });
    outer.abort(new Error("User cancelled generation"));
    await expect(pending).rejects.toThrow("User cancelled generation");
    await expect(fetchWithTimeout("http://x/", { signal: outer.signal })).rejects.toThrow(
      "User cancelled generation",
    );
  });
});
