// The speech channel and the picture job over real HTTP against the AllTalk and ComfyUI
// stand-ins: what the servers receive, in which order, and what reaches the chat; a redirect is
// never followed, since it could carry private text to a host nobody confirmed. Audio is
// played by a stand-in element that downloads its source, so WAV files and chunked WAV streams
// are read to their end.
import { signal } from "@preact/signals";
import http from "node:http";
import https from "node:https";
import type { AddressInfo } from "node:net";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { BASE_STRINGS_DE } from "../../web/shell/i18n";
import type { CharacterProfile } from "../../web/records";
import {
  createImageJob,
  createSpeechChannel,
  DEFAULT_SD_SETTINGS,
  DEFAULT_TTS_SETTINGS,
  type SpeechAudio,
} from "../../web/tools";
import { startFakeAllTalk, type FakeAllTalk } from "../fakes/alltalk/fake-alltalk";
import { startFakeComfyUi, TINY_PNG, type FakeComfyUi } from "../fakes/comfyui/fake-comfyui";

/** Plays by downloading: "playing" once the head is in, "ended" after the last byte. */
class DownloadingAudio implements SpeechAudio {
  private readonly listeners = new Map<string, (() => void)[]>();
  private readonly controller = new AbortController();
  constructor(private readonly url: string) {}
  async play(): Promise<void> {
    const response = await fetch(this.url, { signal: this.controller.signal });
    const bytes = Buffer.from(await response.clone().arrayBuffer());
    if (!response.ok || bytes.subarray(0, 4).toString("ascii") !== "RIFF") {
      this.fire("error");
      throw new Error("NotSupportedError");
    }
    this.fire("playing");
    setTimeout(() => {
      this.fire("ended");
    }, 0);
  }
  pause(): void {
    this.controller.abort();
  }
  removeAttribute(): void {}
  load(): void {}
  addEventListener(type: string, listener: () => void): void {
    this.listeners.set(type, [...(this.listeners.get(type) ?? []), listener]);
  }
  private fire(type: string): void {
    for (const listener of this.listeners.get(type) ?? []) listener();
  }
}

const narrated = {
  id: "c1",
  name: "Mara",
  voice: "mara.wav",
  use_narrator: true,
  narrator_voice: "erzaehler.wav",
} as CharacterProfile;

let allTalk: FakeAllTalk;
let comfy: FakeComfyUi;

beforeAll(async () => {
  [allTalk, comfy] = await Promise.all([startFakeAllTalk(), startFakeComfyUi()]);
});
afterAll(async () => {
  await Promise.all([allTalk.close(), comfy.close()]);
});
afterEach(() => {
  allTalk.reset();
  comfy.reset();
});

function speech(url = allTalk.url) {
  return createSpeechChannel({
    settings: signal({ ...DEFAULT_TTS_SETTINGS, url }),
    lang: signal("de"),
    strings: signal(BASE_STRINGS_DE),
    policy: { confirmExternalService: () => Promise.resolve(true) },
    reportTtsOnline: () => undefined,
    characterFor: () => narrated,
    isFreeChat: () => false,
    createAudio: (url) => new DownloadingAudio(url),
  });
}

function pictureJob(url: string, stored: [string, string][] = []) {
  return createImageJob({
    dialogOpen: signal(false),
    settings: signal({ ...DEFAULT_SD_SETTINGS, url }),
    lang: signal("de"),
    strings: signal(BASE_STRINGS_DE),
    policy: { confirmExternalService: () => Promise.resolve(true) },
    activeChatId: () => "chat-1",
    storeSceneImage: (chatId, dataUrl) => stored.push([chatId, dataUrl]),
    isTextAiBusy: () => false,
    showAiBusyNotice: () => undefined,
    setStatusLine: () => undefined,
    pollHealth: () => undefined,
  });
}

describe("speech against the AllTalk stand-in", () => {
  it("speaks a reply whole and returns to idle at its end", async () => {
    const channel = speech();
    const seen: string[] = [];
    const stop = channel.ttsStatusText.subscribe((text) => seen.push(text));
    await channel.speakText('Sie lacht. "Hallo!"', null, "autoplay");
    await expect.poll(() => channel.ttsStatus.value).toBe("idle");
    stop();
    expect(seen).toContain("Audio wird wiedergegeben.");
    expect(allTalk.generations().map((form) => form.get("text_input"))).toEqual([
      'Sie lacht. "Hallo!"',
    ]);
    expect(allTalk.log.at(-1)?.path).toMatch(/^\/audio\/short\/zanto_autoplay_/);
  });

  it("requests streamed sentences in order with their voices", async () => {
    const channel = speech();
    channel.startSentenceSpeech(narrated);
    for (const piece of ["Die Tür ", "geht auf. „Komm ", "rein!“ Sie ", "lächelt."]) {
      channel.feedSpeechStream(piece);
    }
    channel.finishSentenceSpeech();
    await expect.poll(() => allTalk.streamedSentences().length).toBe(3);
    await expect.poll(() => channel.isSentenceStreaming()).toBe(false);
    expect(
      allTalk.streamedSentences().map((query) => [query.get("text"), query.get("voice")]),
    ).toEqual([
      ["Die Tür geht auf.", "erzaehler.wav"],
      ["Komm rein!", "mara.wav"],
      ["Sie lächelt.", "erzaehler.wav"],
    ]);
    expect(channel.ttsStatus.value).toBe("idle");
  });

  it("reports garbage audio exactly as an unloadable file", async () => {
    allTalk.audioKind = "garbage";
    const channel = speech();
    await channel.synthesizeSpeech('"Hallo"', "v.wav", null, "manual");
    expect(channel.ttsStatusText.value).toBe(
      "Die Sprachausgabe ist fehlgeschlagen. Die erzeugte Audiodatei konnte nicht geladen werden.",
    );
  });

  it("shows the server's status for a failed generation", async () => {
    allTalk.script("/api/tts-generate", { status: 500, body: "boom" });
    const channel = speech();
    await channel.synthesizeSpeech('"Hallo"', "v.wav", null, "manual");
    expect(channel.ttsStatusText.value).toBe(
      "Die Sprachausgabe ist fehlgeschlagen. TTS error: 500",
    );
  });
});

describe("pictures against the ComfyUI stand-in", () => {
  it("paints a picture into the chat and frees the server's memory", async () => {
    const stored: [string, string][] = [];
    const job = pictureJob(comfy.url, stored);
    await job.generateSceneImage();
    expect(job.imageError.value).toBe("");
    expect(stored).toEqual([["chat-1", `data:image/png;base64,${TINY_PNG.toString("base64")}`]]);
    expect(comfy.log.map((request) => request.path)).toEqual([
      "/prompt",
      "/history/fake-prompt-1",
      "/view",
      "/free",
    ]);
    expect(comfy.workflows()).toHaveLength(1);
  });
});

describe("the stand-ins over HTTPS", () => {
  it("serve a self-signed certificate and answer CORS preflights", async () => {
    const secure = await startFakeAllTalk({ tls: true });
    try {
      expect(secure.url).toMatch(/^https:\/\/127\.0\.0\.1:\d+$/);
      const answer = await new Promise<{ status: number; cors: unknown }>((resolve, reject) => {
        https
          .request(
            `${secure.url}/api/ready`,
            { method: "OPTIONS", rejectUnauthorized: false },
            (response) => {
              resolve({
                status: response.statusCode ?? 0,
                cors: response.headers["access-control-allow-origin"],
              });
              response.resume();
            },
          )
          .on("error", reject)
          .end();
      });
      expect(answer).toEqual({ status: 204, cors: "*" });
      expect(secure.log).toEqual([]);
    } finally {
      await secure.close();
    }
  });
});

describe("a server that redirects", () => {
  /** A server that sends every request on to `target` with a 307, body and method kept. */
  async function redirectingTo(target: string) {
    const server = http.createServer((request, response) => {
      request.resume();
      response
        .writeHead(307, {
          Location: `${target}${request.url ?? "/"}`,
          "Access-Control-Allow-Origin": "*",
        })
        .end();
    });
    await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address() as AddressInfo;
    return {
      url: `http://127.0.0.1:${port}`,
      close: () => new Promise((resolve) => server.close(resolve)),
    };
  }

  it.each([
    [
      "a speech request",
      async (url: string) => {
        const channel = speech(url);
        await channel.synthesizeSpeech('"Hallo"', "v.wav", null, "manual");
        return channel.ttsStatus.value;
      },
      () => allTalk,
    ],
    [
      "a picture request",
      async (url: string) => {
        const job = pictureJob(url);
        await job.generateSceneImage();
        return job.imageError.value === "" ? "stored" : "error";
      },
      () => comfy,
    ],
  ])("follows no redirect with %s", async (_service, run, target) => {
    const detour = await redirectingTo(target().url);
    try {
      expect(await run(detour.url)).toBe("error");
      expect(target().log.filter((request) => request.method !== "OPTIONS")).toEqual([]);
    } finally {
      await detour.close();
    }
  });
});
