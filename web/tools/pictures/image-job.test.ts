import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BASE_STRINGS_EN } from "../../shell/i18n";
import { DEFAULT_SD_SETTINGS } from "../services/service-settings";
import { createImageJob } from "./image-job";

type Route = (body: unknown) => Response | Promise<Response>;

const PNG = () =>
  new Response(new Uint8Array([137, 80]), { headers: { "Content-Type": "image/png" } });

function setup(routes: Record<string, Route>, chatIds: string[] = ["chat-1"]) {
  const log: string[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn((url: string, init: RequestInit = {}) => {
      const path = new URL(url).pathname;
      log.push(path);
      const route = routes[path.startsWith("/history/") ? "/history" : path];
      if (route === undefined) return Promise.resolve(new Response("", { status: 404 }));
      const body: unknown = typeof init.body === "string" ? JSON.parse(init.body) : undefined;
      return new Promise<Response>((resolve, reject) => {
        init.signal?.addEventListener("abort", () => {
          reject(init.signal?.reason as Error);
        });
        void Promise.resolve(route(body)).then(resolve);
      });
    }),
  );
  const stored: [string, string][] = [];
  const settings = signal({ ...DEFAULT_SD_SETTINGS });
  const statusLines: (string | null)[] = [];
  const job = createImageJob({
    settings,
    dialogOpen: signal(false),
    lang: signal("en"),
    strings: signal(BASE_STRINGS_EN),
    policy: { confirmExternalService: () => Promise.resolve(true) },
    activeChatId: () => chatIds[0] ?? null,
    storeSceneImage: (chatId, dataUrl) => stored.push([chatId, dataUrl]),
    isTextAiBusy: () => false,
    showAiBusyNotice: () => undefined,
    setStatusLine: (text) => statusLines.push(text),
    pollHealth: () => undefined,
  });
  return { job, log, stored, settings, statusLines };
}

const queued = () => Response.json({ prompt_id: "p1" });
const done = () => Response.json({ p1: { outputs: { "9": { images: [{ filename: "z.png" }] } } } });
const empty = () => Response.json({});
const freed = () => new Response("");

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("picture job", () => {
  it("stores the picture, frees ComfyUI's memory and closes the dialog after 1,200 ms", async () => {
    const { job, log, stored, statusLines } = setup({
      "/prompt": queued,
      "/history": done,
      "/view": PNG,
      "/free": freed,
    });
    job.openImageDialog();
    const running = job.generateSceneImage();
    await vi.advanceTimersByTimeAsync(2_000);
    expect(stored).toEqual([["chat-1", "data:image/png;base64,iVA="]]);
    await vi.advanceTimersByTimeAsync(1_000 + 1_199);
    expect(job.comfyMemoryState.value).toBe("released");
    expect(job.imageDialogOpen.value).toBe(true);
    await vi.advanceTimersByTimeAsync(1);
    await running;
    expect(job.imageDialogOpen.value).toBe(false);
    expect(job.isImageGenerating.value).toBe(false);
    expect(log).toEqual(["/prompt", "/history/p1", "/view", "/free"]);
    expect(statusLines).toEqual([BASE_STRINGS_EN.genWait, null]);
  });

  it("sends only the interrupt when cancelled before ComfyUI named the prompt", async () => {
    let answer!: (response: Response) => void;
    const { job, log } = setup({
      "/prompt": () => new Promise((resolve) => (answer = resolve)),
      "/interrupt": freed,
    });
    const running = job.generateSceneImage();
    await vi.advanceTimersByTimeAsync(0);
    await job.cancelImageJob();
    answer(queued());
    await running;
    expect(log).toEqual(["/prompt", "/interrupt"]);
    expect(job.imageError.value).toBe("");
  });

  it("interrupts, drops the queued prompt and frees memory when cancelled while polling", async () => {
    const { job, log } = setup({
      "/prompt": queued,
      "/history": empty,
      "/interrupt": freed,
      "/queue": freed,
      "/free": freed,
    });
    job.openImageDialog();
    const running = job.generateSceneImage();
    await vi.advanceTimersByTimeAsync(2_500);
    await job.cancelImageJob();
    await vi.advanceTimersByTimeAsync(1_000);
    await running;
    expect(log).toEqual(["/prompt", "/history/p1", "/interrupt", "/queue", "/free"]);
    expect(job.imageError.value).toBe("");
    expect(job.imageDialogOpen.value).toBe(true);
  });

  it("gives up after 60 empty polls and still frees memory", async () => {
    const { job, log } = setup({ "/prompt": queued, "/history": empty, "/free": freed });
    const running = job.generateSceneImage();
    await vi.advanceTimersByTimeAsync(60 * 2_000 + 1_000);
    await running;
    expect(job.imageError.value).toBe("Image generation failed: ComfyUI generation timed out");
    expect(log.filter((path) => path.startsWith("/history"))).toHaveLength(60);
    expect(log.at(-1)).toBe("/free");
  });

  it("stores the picture in the chat open at the start after a switch", async () => {
    const chats = ["chat-1"];
    const { job, stored } = setup(
      { "/prompt": queued, "/history": done, "/view": PNG, "/free": freed },
      chats,
    );
    const running = job.generateSceneImage();
    chats[0] = "chat-2";
    await vi.advanceTimersByTimeAsync(5_000);
    await running;
    expect(stored.map(([chatId]) => chatId)).toEqual(["chat-1"]);
  });

  it.each([
    ["/prompt", () => new Response("", { status: 503 }), "ComfyUI error: 503"],
    ["/prompt", () => Response.json({ prompt_id: 5 }), "Missing ComfyUI prompt id"],
    [
      "/view",
      () => new Response("GIF", { headers: { "Content-Type": "image/gif" } }),
      "ComfyUI returned an invalid or oversized image",
    ],
  ])("reports %s failures by their text: %s", async (path, route, message) => {
    const { job, stored } = setup({
      "/prompt": queued,
      "/history": done,
      "/view": PNG,
      "/free": freed,
      [path]: route,
    });
    const running = job.generateSceneImage();
    await vi.advanceTimersByTimeAsync(5_000);
    await running;
    expect(job.imageError.value).toBe(`Image generation failed: ${message}`);
    expect(stored).toEqual([]);
  });

  it("stores the cleaned prompt back into the settings", async () => {
    const { job, settings } = setup({ "/prompt": () => new Response("", { status: 500 }) });
    settings.value = { ...settings.value, prompt: "1. cat, score_9, cat" };
    await job.generateSceneImage();
    expect(settings.value.prompt).toBe("cat");
  });
});
