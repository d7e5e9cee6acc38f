// The web page talks to the local KoboldCpp server itself, over plain HTTP. Failed requests are
// never retried on their own; a request is stopped by aborting it.
import { now, sleep } from "../shell/clock";
import { fetchWithTimeout } from "./fetch-with-timeout";
import { member, tryParseJson } from "./json-access";
import { looseNumberOrNaN } from "./stored-number";
import { MIN_CONTEXT_TOKENS } from "./sampling-params";
import { parseTokenCount } from "./token-estimate";

export const KOBOLD_BASE_URL = "http://localhost:5001";

export const KOBOLD_PATHS = {
  version: "/api/extra/version",
  model: "/api/v1/model",
  trueContextLength: "/api/extra/true_max_context_length",
  tokenCount: "/api/extra/tokencount",
  chatCompletions: "/v1/chat/completions",
} as const;

export const PROBE_TIMEOUT_MS = 750;
export const STATUS_TIMEOUT_MS = 1_500;
export const TOKEN_COUNT_TIMEOUT_MS = 2_500;
export const STOP_WAIT_LIMIT_MS = 12_000;
export const STOP_WAIT_STEP_MS = 300;

const JSON_HEADERS = { "Content-Type": "application/json" };

export interface KoboldClient {
  readonly baseUrl: string;
  url: (path: string) => string;
  /** True when the version probe answers 2xx within the limit; false on anything else. */
  isServerUp: (timeoutMs?: number, cache?: RequestCache) => Promise<boolean>;
  /** Probes at once and then every 300 ms; true as soon as the server is down. */
  waitForServerStop: (limitMs?: number) => Promise<boolean>;
  /** The reported model (`result`, else ""), or null when the probe failed. */
  fetchModelName: () => Promise<string | null>;
  /** The context the server works with (at least 2,048), or null when it cannot tell. */
  fetchTrueContextLength: () => Promise<number | null>;
  /** The server's token count of a text; 0 for an empty text, null when it cannot count. */
  countTokens: (text: string) => Promise<number | null>;
  /** Posts a streamed completion; a non-2xx answer fails with "API Error ({status})". */
  postStreamedCompletion: (body: unknown, signal: AbortSignal) => Promise<Response>;
}

export function createKoboldClient(baseUrl: string = KOBOLD_BASE_URL): KoboldClient {
  const url = (path: string) => baseUrl + path;

  async function readJson(path: string, init: RequestInit, timeoutMs: number) {
    try {
      const response = await fetchWithTimeout(url(path), init, timeoutMs);
      if (!response.ok) return undefined;
      return tryParseJson(await response.text());
    } catch {
      return undefined;
    }
  }

  const client: KoboldClient = {
    baseUrl,
    url,

    async isServerUp(timeoutMs = PROBE_TIMEOUT_MS, cache = "no-store") {
      try {
        const response = await fetchWithTimeout(url(KOBOLD_PATHS.version), { cache }, timeoutMs);
        // Only the status matters; the body is let go unread.
        void response.body?.cancel().catch(() => undefined);
        return response.ok;
      } catch {
        return false;
      }
    },

    async waitForServerStop(limitMs = STOP_WAIT_LIMIT_MS) {
      const startedAt = now();
      for (;;) {
        if (!(await client.isServerUp())) return true;
        if (now() - startedAt >= limitMs) return false;
        await sleep(STOP_WAIT_STEP_MS);
      }
    },

    async fetchModelName() {
      const reply = await readJson(KOBOLD_PATHS.model, {}, STATUS_TIMEOUT_MS);
      if (reply === undefined) return null;
      const result = member(reply, "result");
      return typeof result === "string" ? result : "";
    },

    async fetchTrueContextLength() {
      try {
        const response = await fetchWithTimeout(
          url(KOBOLD_PATHS.trueContextLength),
          { cache: "no-store" },
          STATUS_TIMEOUT_MS,
        );
        if (!response.ok) return null;
        return readContextLength(await response.text());
      } catch {
        return null;
      }
    },

    async countTokens(text) {
      if (text === "") return 0;
      const reply = await readJson(
        KOBOLD_PATHS.tokenCount,
        { method: "POST", headers: JSON_HEADERS, body: JSON.stringify({ prompt: text }) },
        TOKEN_COUNT_TIMEOUT_MS,
      );
      return reply === undefined ? null : parseTokenCount(reply);
    },

    async postStreamedCompletion(body, signal) {
      const response = await fetch(url(KOBOLD_PATHS.chatCompletions), {
        method: "POST",
        headers: JSON_HEADERS,
        body: JSON.stringify(body),
        signal,
      });
      if (!response.ok) {
        void response.body?.cancel().catch(() => undefined);
        throw new Error(`API Error (${response.status})`);
      }
      return response;
    },
  };
  return client;
}

/** Reads `value`, `result` or `max_context_length` of a JSON answer, or the bare number. */
export function readContextLength(body: string): number | null {
  const parsed = tryParseJson(body);
  const value =
    parsed === undefined
      ? body
      : (member(parsed, "value") ??
        member(parsed, "result") ??
        member(parsed, "max_context_length") ??
        parsed);
  const number = looseNumberOrNaN(value);
  return Number.isFinite(number) && number >= MIN_CONTEXT_TOKENS ? Math.round(number) : null;
}
