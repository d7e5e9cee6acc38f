// The requests to the ComfyUI picture server and the checks of its answers. No request
// follows a redirect: it could carry the prompt to a host nobody confirmed.
import { fetchWithTimeout } from "../../ai";
import { dataUrlOfBytes } from "../../shell/base64-slices";
import { sleep } from "../../shell/clock";
import { isObject } from "../../shell/record-helpers";
import type { ComfyWorkflow } from "./comfy-workflow";

export const IMAGE_FILE_MAX_BYTES = 30 * 1024 * 1024;
export const MEMORY_RELEASE_TIMEOUT_MS = 15_000;
export const CANCEL_REQUEST_TIMEOUT_MS = 5_000;
const INVALID_IMAGE = "ComfyUI returned an invalid or oversized image";
const PICTURE_TYPES: ReadonlySet<string> = new Set(["image/png", "image/jpeg", "image/webp"]);

function postJson(
  url: string,
  body: unknown,
  signal?: AbortSignal,
  timeoutMs?: number,
): Promise<Response> {
  return fetchWithTimeout(
    url,
    {
      method: "POST",
      redirect: "error",
      headers: { "Content-Type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal,
    },
    timeoutMs,
  );
}

/** Queues the workflow and answers ComfyUI's prompt id. */
export async function queuePrompt(
  base: string,
  workflow: ComfyWorkflow,
  signal: AbortSignal,
): Promise<string> {
  const response = await postJson(`${base}/prompt`, { prompt: workflow }, signal);
  if (!response.ok) throw new Error(`ComfyUI error: ${response.status}`);
  const reply: unknown = await response.json();
  const promptId = isObject(reply) ? reply.prompt_id : undefined;
  if (typeof promptId !== "string") throw new Error("Missing ComfyUI prompt id");
  return promptId;
}

export type HistoryState =
  { kind: "pending" } | { kind: "failed" } | { kind: "done"; filename: string };

/** One history answer read for the prompt; anything malformed is still pending. */
export function historyState(history: unknown, promptId: string): HistoryState {
  const entry = isObject(history) ? history[promptId] : undefined;
  if (!isObject(entry)) return { kind: "pending" };
  if (isObject(entry.status) && entry.status.status_str === "error") return { kind: "failed" };
  if (!isObject(entry.outputs)) return { kind: "pending" };
  for (const output of Object.values(entry.outputs)) {
    const images = isObject(output) ? output.images : undefined;
    if (!Array.isArray(images) || images.length === 0) continue;
    const first: unknown = images[0];
    const filename = isObject(first) ? first.filename : undefined;
    return typeof filename === "string" ? { kind: "done", filename } : { kind: "pending" };
  }
  return { kind: "pending" };
}

export async function pollHistory(
  base: string,
  promptId: string,
  signal: AbortSignal,
): Promise<HistoryState> {
  const response = await fetchWithTimeout(`${base}/history/${encodeURIComponent(promptId)}`, {
    redirect: "error",
    signal,
  });
  if (!response.ok) return { kind: "pending" };
  try {
    return historyState(await response.json(), promptId);
  } catch {
    return { kind: "pending" };
  }
}

function mediaType(response: Response): string {
  const [type = ""] = (response.headers.get("Content-Type") ?? "").split(";");
  return type.trim().toLowerCase();
}

/** The body's bytes, refused as soon as they pass the cap: never read whole first. */
async function readCapped(response: Response, cap: number): Promise<Uint8Array<ArrayBuffer>[]> {
  const declared = Number(response.headers.get("Content-Length") ?? "");
  if (Number.isFinite(declared) && declared > cap) throw new Error(INVALID_IMAGE);
  const reader = response.body?.getReader();
  if (reader === undefined) return [];
  const chunks: Uint8Array<ArrayBuffer>[] = [];
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) return chunks;
    total += value.byteLength;
    if (total > cap) {
      await reader.cancel().catch(() => undefined);
      throw new Error(INVALID_IMAGE);
    }
    chunks.push(value);
  }
}

/** A downloaded picture: the data URL the chat stores, and the same bytes for its view. */
export interface DownloadedPicture {
  dataUrl: string;
  bytes: Blob;
}

/** Downloads the picture: PNG, JPEG or WebP up to the cap. */
export async function downloadPicture(
  base: string,
  filename: string,
  signal: AbortSignal,
  cap: number = IMAGE_FILE_MAX_BYTES,
): Promise<DownloadedPicture> {
  const response = await fetchWithTimeout(
    `${base}/view?filename=${encodeURIComponent(filename)}&type=output`,
    { redirect: "error", signal },
  );
  if (!response.ok) throw new Error(`Image download error: ${response.status}`);
  const type = mediaType(response);
  if (!PICTURE_TYPES.has(type)) {
    await response.body?.cancel().catch(() => undefined);
    throw new Error(INVALID_IMAGE);
  }
  // The chunks become one run of bytes through the Blob, read back without the page's copying.
  const bytes = new Blob(await readCapped(response, cap), { type });
  const dataUrl = await dataUrlOfBytes(type, new Uint8Array(await bytes.arrayBuffer()), () =>
    sleep(0, signal),
  );
  return { dataUrl, bytes };
}

/** Asks ComfyUI to unload its models and free video memory; answers whether it agreed. */
export async function requestMemoryRelease(base: string): Promise<boolean> {
  const response = await postJson(
    `${base}/free`,
    { unload_models: true, free_memory: true },
    undefined,
    MEMORY_RELEASE_TIMEOUT_MS,
  );
  return response.ok;
}

/** Stops the running job on the server and drops the queued prompt; failures do not matter. */
export async function interruptJob(base: string, promptId: string): Promise<void> {
  const requests = [postJson(`${base}/interrupt`, undefined, undefined, CANCEL_REQUEST_TIMEOUT_MS)];
  if (promptId !== "") {
    requests.push(
      postJson(`${base}/queue`, { delete: [promptId] }, undefined, CANCEL_REQUEST_TIMEOUT_MS),
    );
  }
  await Promise.allSettled(requests);
}
