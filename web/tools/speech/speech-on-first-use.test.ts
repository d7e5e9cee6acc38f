import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { CharacterProfile } from "../../records";
import { BASE_STRINGS_DE } from "../../shell/i18n";
import { DEFAULT_TTS_SETTINGS } from "../services/service-settings";
import type { SpeechAudio } from "./speech-channel";
import { createSpeechOnFirstUse } from "./speech-on-first-use";

const mara = { id: "c1", name: "Mara", voice: "mara.wav", use_narrator: false } as CharacterProfile;

function setup() {
  const requests: string[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn((url: string) => {
      requests.push(url);
      return Promise.resolve(
        Response.json({ status: "generate-success", output_file_url: "/audio/out.wav" }),
      );
    }),
  );
  const played: string[] = [];
  const speech = createSpeechOnFirstUse({
    settings: signal({ ...DEFAULT_TTS_SETTINGS, url: "http://127.0.0.1:7851" }),
    lang: signal("de"),
    strings: signal(BASE_STRINGS_DE),
    policy: { confirmExternalService: () => Promise.resolve(true) },
    reportTtsOnline: () => undefined,
    characterFor: () => mara,
    isFreeChat: () => false,
    createAudio: (url): SpeechAudio => {
      played.push(url);
      return {
        play: () => Promise.resolve(),
        pause: () => undefined,
        removeAttribute: () => undefined,
        load: () => undefined,
        addEventListener: () => undefined,
      };
    },
  });
  return { speech, requests, played };
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("the speech output before its code is there", () => {
  it("speaks a request once the code has arrived", async () => {
    const { speech, requests, played } = setup();
    expect(speech.code.module.value).toBeNull();
    await speech.speakText('"Hallo!"', null, "manual");
    expect(requests).toEqual(["http://127.0.0.1:7851/api/tts-generate"]);
    expect(played).toHaveLength(1);
    expect(speech.ttsStatus.value).toBe("playing");
  });

  it("drops a request that a stop overtook and shows the stop once asked to", async () => {
    const { speech, requests } = setup();
    const spoken = speech.speakText('"Hallo!"', null, "manual");
    speech.stopSpeech(true);
    expect(speech.ttsStatusText.value).toBe(BASE_STRINGS_DE.ttsStopped);
    await spoken;
    expect(requests).toEqual([]);
    expect([speech.ttsStatus.value, speech.ttsStatusText.value]).toEqual([
      "idle",
      BASE_STRINGS_DE.ttsStopped,
    ]);
  });

  it("counts its operations on across the load, so a caller sees one begin", async () => {
    const { speech } = setup();
    speech.stopSpeech(false);
    const before = speech.operationNumber();
    expect(before).toBe(1);
    await speech.synthesizeSpeech('"Hallo!"', "mara.wav", null, "manual");
    expect(speech.operationNumber()).toBeGreaterThan(before);
  });

  it("starts no sentence stream until the code is there", async () => {
    const { speech } = setup();
    expect(speech.startSentenceSpeech(mara)).toBe(false);
    expect(speech.isSentenceStreaming()).toBe(false);
    await speech.code.load();
    expect(speech.startSentenceSpeech(mara)).toBe(true);
    expect(speech.isSentenceStreaming()).toBe(true);
  });
});
