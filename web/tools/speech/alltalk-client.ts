// The requests to the AllTalk speech server and the checks of its answers. AllTalk writes one
// audio file per text and names it in its answer; streamed sentences are fetched as audio
// sources directly.
import { fetchWithTimeout } from "../../ai";
import { isObject } from "../../shell/record-helpers";

export const TTS_TIMEOUT_MS = 120_000;
const AUTOPLAY_VOLUME = "0.8";
const RANDOM_PART_LENGTH = 8;

export type SpeechKind = "autoplay" | "manual" | "preview";

function randomPart(): string {
  if (typeof crypto !== "undefined" && typeof crypto.randomUUID === "function") {
    return crypto.randomUUID().slice(0, RANDOM_PART_LENGTH);
  }
  let letters = "";
  while (letters.length < RANDOM_PART_LENGTH) letters += Math.random().toString(36).slice(2);
  return letters.slice(0, RANDOM_PART_LENGTH);
}

/** A file name AllTalk can write without escaping: letters, digits, "_" and "-" only. */
export function makeSpeechFileName(
  kind: SpeechKind,
  operationId: number,
  nowMs: number,
  random: string = randomPart(),
): string {
  return `zanto_${kind}_${nowMs}_${operationId}_${random}`.replace(/[^A-Za-z0-9_-]/g, "");
}

export interface SpeechRequest {
  text: string;
  voice: string;
  /** Null: everything is read with `voice`. */
  narratorVoice: string | null;
  language: string;
  fileName: string;
}

/** The form of one whole-text generation, fields in the order AllTalk documents them. */
export function speechForm(request: SpeechRequest): URLSearchParams {
  const narrator = request.narratorVoice !== null;
  return new URLSearchParams([
    ["text_input", request.text],
    ["text_filtering", "standard"],
    ["character_voice_gen", request.voice],
    ["narrator_enabled", narrator ? "true" : "false"],
    ["narrator_voice_gen", request.narratorVoice ?? request.voice],
    ["text_not_inside", narrator ? "narrator" : "character"],
    ["language", request.language],
    ["output_file_name", request.fileName],
    ["output_file_timestamp", "true"],
    ["autoplay", "false"],
    ["autoplay_volume", AUTOPLAY_VOLUME],
  ]);
}

/** The audio address of a generation answer, or an error with the server's own text. */
export function audioUrlOfReply(reply: unknown, invalidResponse: string): string {
  const fields = isObject(reply) ? reply : {};
  const url =
    typeof fields.output_file_url === "string"
      ? fields.output_file_url
      : typeof fields.output_cache_url === "string"
        ? fields.output_cache_url
        : "";
  if (fields.status === "generate-success" && url !== "") return url;
  throw new Error(typeof fields.message === "string" ? fields.message : invalidResponse);
}

export interface GenerateOptions {
  base: string;
  form: URLSearchParams;
  signal: AbortSignal;
  /** "TTS error" or "TTS preview error": the start of the text for an unsuccessful status. */
  statusPrefix: string;
  invalidResponse: string;
}

/** Posts one generation and answers the audio address AllTalk named. */
export async function requestSpeechFile(options: GenerateOptions): Promise<string> {
  const response = await fetchWithTimeout(
    `${options.base}/api/tts-generate`,
    {
      method: "POST",
      cache: "no-store",
      // A redirect could carry private text to a host nobody confirmed.
      redirect: "error",
      headers: { "Content-Type": "application/x-www-form-urlencoded" },
      body: options.form.toString(),
      signal: options.signal,
    },
    TTS_TIMEOUT_MS,
  );
  if (!response.ok) throw new Error(`${options.statusPrefix}: ${response.status}`);
  return audioUrlOfReply(await response.json(), options.invalidResponse);
}

/**
 * The returned audio address made absolute against the server and marked with the operation;
 * null for an address on another origin (other host or port, or a scheme like data: or
 * javascript:).
 */
export function resolveSpeechAudioUrl(url: string, base: string, stamp: string): string | null {
  let resolved: URL;
  try {
    resolved = new URL(url, `${base}/`);
  } catch {
    return null;
  }
  if (resolved.origin !== new URL(base).origin || resolved.origin === "null") return null;
  resolved.searchParams.set("zanto_tts", stamp);
  return resolved.href;
}

export interface StreamingSource {
  base: string;
  text: string;
  voice: string;
  language: string;
  fileName: string;
  stamp: string;
}

/** The audio source of one streamed sentence. */
export function buildStreamingSpeechUrl(source: StreamingSource): string {
  const url = new URL(`${source.base}/api/tts-generate-streaming`);
  url.searchParams.set("text", source.text);
  url.searchParams.set("voice", source.voice);
  url.searchParams.set("language", source.language);
  url.searchParams.set("output_file", `${source.fileName}.wav`);
  url.searchParams.set("zanto_tts", source.stamp);
  return url.href;
}
