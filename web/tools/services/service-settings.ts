import { clampNumber, isObject } from "../../shell/record-helpers";
import { normalizeServiceUrl } from "../../shell/service-url";

// The settings of the two local helper servers: ComfyUI for pictures and AllTalk for speech.

export interface SdSettings {
  url: string;
  model: string;
  prompt: string;
  negative_prompt: string;
  width: number;
  height: number;
  steps: number;
}

export type SpeechTimingMode = "after_response" | "sentence_stream";

export interface TtsSettings {
  enabled: boolean;
  url: string;
  timingMode: SpeechTimingMode;
}

export const DEFAULT_SD_URL = "http://127.0.0.1:8188";
export const DEFAULT_TTS_URL = "http://127.0.0.1:7851";

export const DEFAULT_SD_SETTINGS: Readonly<SdSettings> = Object.freeze({
  url: DEFAULT_SD_URL,
  model: "PonyRealism_v2.2_VAE.safetensors",
  prompt: "two people, looking at each other, fantasy tavern, detailed background",
  negative_prompt: "worst quality, low quality, bad anatomy, deformed, ugly, blurry",
  width: 1024,
  height: 1024,
  steps: 20,
});

export const DEFAULT_TTS_SETTINGS: Readonly<TtsSettings> = Object.freeze({
  enabled: false,
  url: DEFAULT_TTS_URL,
  timingMode: "after_response",
});

const PICTURE_SIDE_STEP = 64;

/**
 * A stored number, or numeric text as a typed field leaves it ("512"). Blank text, null and
 * booleans are no numbers here, though `Number()` would read them as 0: an emptied field must
 * keep the current value instead of turning into the smallest picture.
 */
function storedNumber(value: unknown): number | undefined {
  if (typeof value === "number") return value;
  if (typeof value !== "string" || value.trim() === "") return undefined;
  return Number(value);
}

function pictureSide(value: unknown, current: number): number {
  const side = clampNumber(storedNumber(value), 256, 2048, current);
  return Math.round(side / PICTURE_SIDE_STEP) * PICTURE_SIDE_STEP;
}

/** Stored picture settings over the current ones: a bad field keeps its current value. */
export function normalizeSdSettings(value: unknown, current: Readonly<SdSettings>): SdSettings {
  const stored = isObject(value) ? value : {};
  const model = typeof stored.model === "string" ? stored.model.trim() : "";
  return {
    url: normalizeServiceUrl(
      typeof stored.url === "string" ? stored.url : current.url,
      DEFAULT_SD_URL,
    ),
    model: model === "" ? current.model : model,
    prompt: typeof stored.prompt === "string" ? stored.prompt : current.prompt,
    negative_prompt:
      typeof stored.negative_prompt === "string" ? stored.negative_prompt : current.negative_prompt,
    width: pictureSide(stored.width, current.width),
    height: pictureSide(stored.height, current.height),
    steps: Math.round(clampNumber(storedNumber(stored.steps), 1, 100, current.steps)),
  };
}

/** Stored speech settings; a missing or empty address keeps the current one. */
export function normalizeTtsSettings(value: unknown, current: Readonly<TtsSettings>): TtsSettings {
  const stored = isObject(value) ? value : {};
  const url = stored.url === undefined || stored.url === "" ? current.url : stored.url;
  return {
    enabled: Boolean(stored.enabled),
    url: normalizeServiceUrl(url, DEFAULT_TTS_URL),
    timingMode: stored.timingMode === "sentence_stream" ? "sentence_stream" : "after_response",
  };
}
