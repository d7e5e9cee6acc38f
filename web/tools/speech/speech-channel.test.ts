import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { CharacterProfile } from "../../records";
import { BASE_STRINGS_DE } from "../../shell/i18n";
import { EXTERNAL_SERVICE_STRINGS } from "../services/external-service-strings";
import { DEFAULT_TTS_SETTINGS, type TtsSettings } from "../services/service-settings";
import { createSpeechChannel, type SpeechAudio } from "./speech-channel";

type AudioEvent = "playing" | "ended" | "error";

class FakeAudio implements SpeechAudio {
  static made: FakeAudio[] = [];
  readonly listeners = new Map<AudioEvent, (() => void)[]>();
  static holdPlay = false;
  src: string | null;
  rejectPlay: (error: Error) => void = () => undefined;
  constructor(url: string) {
    this.src = url;
    FakeAudio.made.push(this);
  }
  play() {
    if (!FakeAudio.holdPlay) return Promise.resolve();
    return new Promise<void>((_, reject) => {
      this.rejectPlay = reject;
    });
  }
  pause() {}
  removeAttribute() {
    this.src = null;
  }
  load() {}
  addEventListener(type: AudioEvent, listener: () => void) {
    this.listeners.set(type, [...(this.listeners.get(type) ?? []), listener]);
  }
  fire(type: AudioEvent) {
    for (const listener of this.listeners.get(type) ?? []) listener();
  }
}

const mara = {
  id: "c1",
  name: "Mara",
  voice: "mara.wav",
  use_narrator: false,
  narrator_voice: "male_01.wav",
} as CharacterProfile;

interface Setup {
  url?: string;
  confirm?: (service: string, url: string) => Promise<boolean>;
  replies?: Response[];
}

function setup(options: Setup = {}) {
  const settings = signal<TtsSettings>({
    ...DEFAULT_TTS_SETTINGS,
    url: options.url ?? "http://127.0.0.1:7851",
  });
  const ttsOnline = signal(false);
  const confirmExternalService = vi.fn(options.confirm ?? (() => Promise.resolve(true)));
  const requests: { url: string; body: string }[] = [];
  const replies = options.replies ?? [];
  vi.stubGlobal(
    "fetch",
    vi.fn((url: string, init: RequestInit) => {
      requests.push({ url, body: typeof init.body === "string" ? init.body : "" });
      return Promise.resolve(replies.shift() ?? new Response("{}", { status: 500 }));
    }),
  );
  const channel = createSpeechChannel({
    settings,
    lang: signal("de"),
    strings: signal(BASE_STRINGS_DE),
    policy: { confirmExternalService },
    reportTtsOnline: (online) => {
      ttsOnline.value = online;
    },
    characterFor: () => mara,
    isFreeChat: () => false,
    createAudio: (url) => new FakeAudio(url),
  });
  return { channel, requests, ttsOnline, confirmExternalService, settings };
}

const success = (url = "/audio/out.wav") =>
  Response.json({ status: "generate-success", output_file_url: url });

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(() => {
  FakeAudio.made = [];
  FakeAudio.holdPlay = false;
});
afterEach(() => {
  vi.unstubAllGlobals();
});

describe("speaking a whole text", () => {
  it("posts the form fields in order and plays the file until it ends", async () => {
    const { channel, requests, ttsOnline } = setup({ replies: [success()] });
    await channel.speakText('Sie lacht. "Hallo du!"', null, "autoplay");
    expect(requests).toHaveLength(1);
    expect(requests[0]!.url).toBe("http://127.0.0.1:7851/api/tts-generate");
    const form = new URLSearchParams(requests[0]!.body);
    expect([...form.keys()]).toEqual([
      "text_input",
      "text_filtering",
      "character_voice_gen",
      "narrator_enabled",
      "narrator_voice_gen",
      "text_not_inside",
      "language",
      "output_file_name",
      "output_file_timestamp",
      "autoplay",
      "autoplay_volume",
    ]);
    expect(form.get("text_input")).toBe("Hallo du!");
    expect(form.get("narrator_voice_gen")).toBe("mara.wav");
    expect(form.get("output_file_name")).toMatch(/^zanto_autoplay_\d+_\d+_[A-Za-z0-9-]{8}$/);
    expect(ttsOnline.value).toBe(true);
    expect(channel.ttsStatusText.value).toBe("Audio wird wiedergegeben.");
    expect(FakeAudio.made[0]!.src).toMatch(
      /^http:\/\/127\.0\.0\.1:7851\/audio\/out\.wav\?zanto_tts=\d+_\d+$/,
    );
    FakeAudio.made[0]!.fire("ended");
    expect(channel.ttsStatus.value).toBe("idle");
  });

  it("sends nothing for a text without dialogue and no narrator", async () => {
    const { channel, requests } = setup();
    await channel.synthesizeSpeech("Sie lacht.", "v.wav", null, "manual");
    expect(requests).toHaveLength(0);
    expect(channel.ttsStatusText.value).toBe(BASE_STRINGS_DE.ttsNoDialogue);
  });

  it("sends the whole text with a narrator voice", async () => {
    const { channel, requests } = setup({ replies: [success()] });
    await channel.synthesizeSpeech("Sie lacht.", "v.wav", "n.wav", "manual");
    const form = new URLSearchParams(requests[0]!.body);
    expect([
      form.get("text_input"),
      form.get("narrator_enabled"),
      form.get("text_not_inside"),
    ]).toEqual(["Sie lacht.", "true", "narrator"]);
  });

  it.each([
    [new Response("", { status: 500 }), "Die Sprachausgabe ist fehlgeschlagen. TTS error: 500"],
    [
      Response.json({ status: "error", message: "<b>bad voice</b>" }),
      "Die Sprachausgabe ist fehlgeschlagen. <b>bad voice</b>",
    ],
    [
      Response.json({ status: "generate-success" }),
      `Die Sprachausgabe ist fehlgeschlagen. ${BASE_STRINGS_DE.ttsInvalidResponse}`,
    ],
    [
      success("http://127.0.0.1:9999/x.wav"),
      `Die Sprachausgabe ist fehlgeschlagen. ${EXTERNAL_SERVICE_STRINGS.de.audioOrigin}`,
    ],
    [
      success("javascript:alert(1)"),
      `Die Sprachausgabe ist fehlgeschlagen. ${EXTERNAL_SERVICE_STRINGS.de.audioOrigin}`,
    ],
    [
      success("data:audio/wav;base64,AAAA"),
      `Die Sprachausgabe ist fehlgeschlagen. ${EXTERNAL_SERVICE_STRINGS.de.audioOrigin}`,
    ],
  ])("reports a bad answer (%#) and plays nothing", async (reply, text) => {
    const { channel } = setup({ replies: [reply] });
    await channel.synthesizeSpeech('"Hallo"', "v.wav", null, "manual");
    expect(channel.ttsStatus.value).toBe("error");
    expect(channel.ttsStatusText.value).toBe(text);
    expect(FakeAudio.made).toHaveLength(0);
  });

  it.each([
    ["error event first", true],
    ["refused play() first", false],
  ])("an unloadable file reads exactly as such (%s)", async (_order, eventFirst) => {
    FakeAudio.holdPlay = true;
    const { channel } = setup({ replies: [success()] });
    const pending = channel.synthesizeSpeech('"Hallo"', "v.wav", null, "manual");
    await vi.waitFor(() => {
      expect(FakeAudio.made).toHaveLength(1);
    });
    const audio = FakeAudio.made[0]!;
    if (eventFirst) audio.fire("error");
    audio.rejectPlay(new Error("NotSupportedError: no supported source"));
    await pending;
    if (!eventFirst) audio.fire("error");
    expect(channel.ttsStatusText.value).toBe(
      "Die Sprachausgabe ist fehlgeschlagen. Die erzeugte Audiodatei konnte nicht geladen werden.",
    );
  });

  it("clears ttsOnline when the server cannot be reached", async () => {
    const { channel, ttsOnline } = setup();
    ttsOnline.value = true;
    vi.stubGlobal("fetch", () => Promise.reject(new TypeError("Failed to fetch")));
    await channel.synthesizeSpeech('"Hallo"', "v.wav", null, "manual");
    expect(ttsOnline.value).toBe(false);
    expect(channel.ttsStatusText.value).toBe(
      "Die Sprachausgabe ist fehlgeschlagen. Failed to fetch",
    );
  });

  it("gives up on a silent server after 120 s and marks it offline", async () => {
    vi.useFakeTimers();
    try {
      const { channel, ttsOnline } = setup();
      ttsOnline.value = true;
      vi.stubGlobal(
        "fetch",
        (_url: string, init: RequestInit) =>
          new Promise((_resolve, reject) => {
            init.signal?.addEventListener("abort", () => {
              reject(new DOMException("The operation was aborted.", "AbortError"));
            });
          }),
      );
      const pending = channel.synthesizeSpeech('"Hallo"', "v.wav", null, "manual");
      await vi.advanceTimersByTimeAsync(119_999);
      expect([channel.ttsStatus.value, ttsOnline.value]).toEqual(["generating", true]);
      await vi.advanceTimersByTimeAsync(1);
      await pending;
      expect(channel.ttsStatusText.value).toBe(
        "Die Sprachausgabe ist fehlgeschlagen. Request timed out after 120 seconds",
      );
      expect(ttsOnline.value).toBe(false);
    } finally {
      vi.useRealTimers();
    }
  });

  it("sends nothing when the policy refuses the server", async () => {
    const { channel, requests } = setup({ confirm: () => Promise.resolve(false) });
    await channel.previewVoice("v.wav");
    expect(requests).toHaveLength(0);
    expect(channel.ttsStatus.value).toBe("idle");
  });
});

describe("sentence streaming", () => {
  const narrated = { ...mara, use_narrator: true, narrator_voice: "narr.wav" };

  function sources() {
    return FakeAudio.made.map((audio) => {
      const url = new URL(audio.src ?? "http://x/");
      return [url.searchParams.get("text"), url.searchParams.get("voice")];
    });
  }

  it("plays the sentences one after another with their voices", async () => {
    const { channel } = setup();
    expect(channel.startSentenceSpeech(narrated)).toBe(true);
    expect(channel.ttsStatusText.value).toBe(BASE_STRINGS_DE.ttsStreamingWaiting);
    channel.feedSpeechStream("Die Tür geht auf. „Komm");
    channel.feedSpeechStream(" rein!“ sagt sie.");
    channel.finishSentenceSpeech();
    await vi.waitFor(() => {
      expect(FakeAudio.made).toHaveLength(1);
    });
    FakeAudio.made[0]!.fire("playing");
    expect(channel.ttsStatusText.value).toBe(BASE_STRINGS_DE.ttsStreamingPlaying);
    for (let index = 0; index < 3; index += 1) {
      await vi.waitFor(() => {
        expect(FakeAudio.made).toHaveLength(index + 1);
      });
      FakeAudio.made[index]!.fire("ended");
    }
    await vi.waitFor(() => {
      expect(channel.ttsStatus.value).toBe("idle");
    });
    expect(channel.ttsStatusText.value).toBe("");
    expect(sources()).toEqual([
      ["Die Tür geht auf.", "narr.wav"],
      ["Komm rein!", "mara.wav"],
      ["sagt sie.", "narr.wav"],
    ]);
  });

  it("asks a remote server once before the first sentence; a no speaks nothing", async () => {
    let answer!: (trusted: boolean) => void;
    const { channel, confirmExternalService } = setup({
      url: "https://speech.example",
      confirm: () => new Promise((resolve) => (answer = resolve)),
    });
    channel.startSentenceSpeech(mara);
    channel.feedSpeechStream('"Eins." "Zwei."');
    expect(confirmExternalService).toHaveBeenCalledTimes(1);
    expect(confirmExternalService).toHaveBeenCalledWith("tts", "https://speech.example");
    answer(false);
    await flush();
    channel.feedSpeechStream('"Drei."');
    channel.finishSentenceSpeech();
    await flush();
    expect(FakeAudio.made).toHaveLength(0);
    expect(channel.isSentenceStreaming()).toBe(false);
    expect(channel.ttsStatusText.value).toBe("");
  });

  it("ends with the no-dialogue note when nothing was speakable", () => {
    const { channel } = setup();
    channel.startSentenceSpeech(mara);
    channel.feedSpeechStream("Nur Erzählung. Sonst nichts.");
    channel.finishSentenceSpeech();
    expect(channel.ttsStatusText.value).toBe(BASE_STRINGS_DE.ttsNoDialogue);
  });

  it("stops at once and ignores later pieces", async () => {
    const { channel } = setup();
    channel.startSentenceSpeech(mara);
    channel.feedSpeechStream('"Eins." "Zwei."');
    await vi.waitFor(() => {
      expect(FakeAudio.made).toHaveLength(1);
    });
    channel.stopSpeech();
    expect(FakeAudio.made[0]!.src).toBeNull();
    expect(channel.ttsStatusText.value).toBe(BASE_STRINGS_DE.ttsStopped);
    channel.feedSpeechStream('"Drei."');
    await flush();
    expect(FakeAudio.made).toHaveLength(1);
  });

  it("ends the stream on an unloadable sentence", async () => {
    const { channel } = setup();
    channel.startSentenceSpeech(mara);
    channel.feedSpeechStream('"Eins." "Zwei."');
    await vi.waitFor(() => {
      expect(FakeAudio.made).toHaveLength(1);
    });
    FakeAudio.made[0]!.fire("error");
    await vi.waitFor(() => {
      expect(channel.ttsStatus.value).toBe("error");
    });
    expect(channel.ttsStatusText.value).toBe(
      "Die Sprachausgabe ist fehlgeschlagen. Die erzeugte Audiodatei konnte nicht geladen werden.",
    );
    expect(channel.isSentenceStreaming()).toBe(false);
    expect(FakeAudio.made).toHaveLength(1);
  });

  it("takes no piece once the stream is finished", async () => {
    const { channel } = setup();
    channel.startSentenceSpeech(mara);
    channel.feedSpeechStream('"Eins."');
    channel.finishSentenceSpeech();
    channel.feedSpeechStream('"Theater."');
    await vi.waitFor(() => {
      expect(FakeAudio.made).toHaveLength(1);
    });
    FakeAudio.made[0]!.fire("ended");
    await vi.waitFor(() => {
      expect(channel.ttsStatus.value).toBe("idle");
    });
    expect(sources()).toEqual([["Eins.", "mara.wav"]]);
  });
});
