// The page's one speech output. It holds one operation at a time: a whole text, a voice
// preview or a sentence stream. Every new operation and every stop raises the operation
// number, and a step that resumes after a wait with an outdated number changes nothing.
import { signal, type ReadonlySignal } from "@preact/signals";
import { type CharacterProfile, stripMarkers } from "../../records";
import { now } from "../../shell/clock";
import type { BaseStrings } from "../../shell/i18n";
import { normalizeServiceUrl } from "../../shell/service-url";
import { loadExternalServiceStrings } from "../services/external-service-texts";
import type { ServicePolicy } from "../services/service-policy";
import { DEFAULT_TTS_URL, type TtsSettings } from "../services/service-settings";
import { DEFAULT_ROLE_VOICE } from "../theater-records";
import {
  buildStreamingSpeechUrl,
  makeSpeechFileName,
  requestSpeechFile,
  resolveSpeechAudioUrl,
  speechForm,
  type SpeechKind,
} from "./alltalk-client";
import { createSentenceSplitter, type SentenceSplitter } from "./sentence-splitter";
import { extractSpokenDialogue } from "./speech-text";
import {
  segmentVoice,
  streamSegment,
  type SpeechSegment,
  type StreamVoices,
} from "./stream-segments";
import { voicePreviewSentence } from "./voice-preview";

export type TtsStatus = "idle" | "generating" | "playing" | "error";

/** What the channel needs of an audio element. */
export interface SpeechAudio {
  play(): Promise<void>;
  pause(): void;
  removeAttribute(name: "src"): void;
  load(): void;
  addEventListener(type: "playing" | "ended" | "error", listener: () => void): void;
}

export interface SpeechChannelDeps {
  settings: ReadonlySignal<TtsSettings>;
  lang: ReadonlySignal<string>;
  strings: ReadonlySignal<BaseStrings>;
  policy: Pick<ServicePolicy, "confirmExternalService">;
  /** Sets the one "server answered" cell that the health poll sets too. */
  reportTtsOnline: (online: boolean) => void;
  /** The character of that id, else the selected one. */
  characterFor: (characterId: string | null) => CharacterProfile | undefined;
  /** The open chat is a free chat. */
  isFreeChat: () => boolean;
  createAudio?: (url: string) => SpeechAudio;
}

export interface SpeechChannel {
  readonly ttsStatus: ReadonlySignal<TtsStatus>;
  readonly ttsStatusText: ReadonlySignal<string>;
  readonly speakText: (
    text: string,
    characterId: string | null,
    kind?: SpeechKind,
  ) => Promise<void>;
  readonly synthesizeSpeech: (
    text: string,
    voice: string,
    narratorVoice: string | null,
    kind: SpeechKind,
    wholeText?: boolean,
  ) => Promise<void>;
  readonly previewVoice: (voice: string) => Promise<void>;
  readonly startSentenceSpeech: (character: CharacterProfile | undefined) => boolean;
  readonly feedSpeechStream: (text: string) => void;
  readonly finishSentenceSpeech: () => void;
  readonly isSentenceStreaming: () => boolean;
  readonly stopSpeech: (showStopped?: boolean) => void;
  /** Raised by every new operation and every stop: a caller can tell whether one began. */
  readonly operationNumber: () => number;
}

function createElementAudio(url: string): SpeechAudio {
  const audio = new Audio(url);
  audio.preload = "auto";
  return audio;
}

function silence(audio: SpeechAudio): void {
  audio.pause();
  audio.removeAttribute("src");
  audio.load();
}

function isAbort(error: unknown): boolean {
  return error instanceof Error && error.name === "AbortError";
}

function messageOf(error: unknown): string {
  if (error instanceof Error && error.message !== "") return error.message;
  const text = typeof error === "string" ? error : "";
  return text === "" ? "Unbekannter Fehler" : text;
}

const CONNECTION_LOST = /failed to fetch|network|timed out/i;

interface SpeechOperation {
  operationId: number;
  controller: AbortController;
}

interface SentenceStream {
  operationId: number;
  voices: StreamVoices;
  splitter: SentenceSplitter;
  queue: SpeechSegment[];
  playing: boolean;
  finished: boolean;
  confirmed: boolean;
  queuedCount: number;
}

export function createSpeechChannel(deps: SpeechChannelDeps): SpeechChannel {
  const createAudio = deps.createAudio ?? createElementAudio;
  const ttsStatus = signal<TtsStatus>("idle");
  const ttsStatusText = signal("");
  let operationCounter = 0;
  let abortController: AbortController | null = null;
  let speechAudio: SpeechAudio | null = null;
  let stream: SentenceStream | null = null;

  const strings = () => deps.strings.value;
  const serverBase = () => normalizeServiceUrl(deps.settings.value.url, DEFAULT_TTS_URL);
  const isCurrent = (operationId: number) => operationId === operationCounter;
  const stamp = (operationId: number) => `${now()}_${operationId}`;

  function setStatus(status: TtsStatus, text: string): void {
    ttsStatus.value = status;
    ttsStatusText.value = text;
  }

  function stopSpeech(showStopped = true): void {
    operationCounter += 1;
    abortController?.abort();
    abortController = null;
    if (speechAudio !== null) silence(speechAudio);
    speechAudio = null;
    stream = null;
    setStatus("idle", showStopped ? strings().ttsStopped : "");
  }

  function beginSpeechOperation(kind: SpeechKind): SpeechOperation {
    stopSpeech(false);
    abortController = new AbortController();
    const generating = strings().ttsGenerating;
    setStatus(
      "generating",
      kind === "preview" ? `${generating} ${strings().ttsPreview}` : generating,
    );
    return { operationId: operationCounter, controller: abortController };
  }

  function reportSpeechError(error: unknown, operationId: number): void {
    if (!isCurrent(operationId) || isAbort(error)) return;
    abortController = null;
    const message = messageOf(error);
    setStatus("error", `${strings().ttsFailed} ${message}`);
    if (CONNECTION_LOST.test(message)) deps.reportTtsOnline(false);
  }

  async function playSpeechAudio(url: string, base: string, operationId: number): Promise<void> {
    if (!isCurrent(operationId)) return;
    const source = resolveSpeechAudioUrl(url, base, stamp(operationId));
    if (source === null) {
      const texts = await loadExternalServiceStrings(deps.lang.peek());
      throw new Error(texts?.audioOrigin ?? "");
    }
    const audio = createAudio(source);
    speechAudio = audio;
    setStatus("playing", strings().ttsPlaying);
    const stillCurrent = () => isCurrent(operationId) && speechAudio === audio;
    audio.addEventListener("ended", () => {
      if (!stillCurrent()) return;
      speechAudio = null;
      setStatus("idle", "");
    });
    // The engine both fires "error" and rejects play() for a file it cannot load: whichever
    // comes first reports, the other finds the element gone and keeps the text.
    const fail = () => {
      if (!stillCurrent()) return;
      silence(audio);
      speechAudio = null;
      setStatus("error", `${strings().ttsFailed} ${strings().ttsAudioFailed}`);
    };
    audio.addEventListener("error", fail);
    try {
      await audio.play();
    } catch {
      fail();
    }
  }

  async function generateAndPlay(
    base: string,
    kind: SpeechKind,
    formFor: (operationId: number) => URLSearchParams,
    statusPrefix: string,
  ): Promise<void> {
    const operation = beginSpeechOperation(kind);
    try {
      const url = await requestSpeechFile({
        base,
        form: formFor(operation.operationId),
        signal: operation.controller.signal,
        statusPrefix,
        invalidResponse: strings().ttsInvalidResponse,
      });
      if (!isCurrent(operation.operationId)) return;
      deps.reportTtsOnline(true);
      abortController = null;
      await playSpeechAudio(url, base, operation.operationId);
    } catch (error) {
      reportSpeechError(error, operation.operationId);
    }
  }

  async function synthesizeSpeech(
    text: string,
    voice: string,
    narratorVoice: string | null,
    kind: SpeechKind,
    wholeText = false,
  ): Promise<void> {
    const spoken = text.trim();
    const characterVoice = voice.trim();
    if (spoken === "" || characterVoice === "") return;
    const narrator = narratorVoice?.trim() ? narratorVoice.trim() : null;
    const toSend = narrator !== null || wholeText ? spoken : extractSpokenDialogue(spoken);
    if (toSend === "") {
      stopSpeech(false);
      setStatus("idle", strings().ttsNoDialogue);
      return;
    }
    const base = serverBase();
    if (!(await deps.policy.confirmExternalService("tts", base))) return;
    const language = deps.lang.value;
    await generateAndPlay(
      base,
      kind,
      (operationId) =>
        speechForm({
          text: toSend,
          voice: characterVoice,
          narratorVoice: narrator,
          language,
          fileName: makeSpeechFileName(kind, operationId, now()),
        }),
      "TTS error",
    );
  }

  async function speakText(
    text: string,
    characterId: string | null,
    kind: SpeechKind = "manual",
  ): Promise<void> {
    const spoken = stripMarkers(text).trim();
    if (spoken === "") return;
    const character = deps.characterFor(characterId);
    const narrator =
      character?.use_narrator === true && character.narrator_voice.trim() !== ""
        ? character.narrator_voice
        : null;
    const wholeText = deps.isFreeChat() && characterId === null;
    await synthesizeSpeech(
      spoken,
      character?.voice ?? DEFAULT_ROLE_VOICE,
      narrator,
      kind,
      wholeText,
    );
  }

  async function previewVoice(voice: string): Promise<void> {
    const previewed = voice.trim();
    if (previewed === "") return;
    const base = serverBase();
    if (!(await deps.policy.confirmExternalService("tts", base))) return;
    const language = deps.lang.value;
    await generateAndPlay(
      base,
      "preview",
      (operationId) =>
        speechForm({
          text: voicePreviewSentence(language),
          voice: previewed,
          narratorVoice: null,
          language,
          fileName: makeSpeechFileName("preview", operationId, now()),
        }),
      "TTS preview error",
    );
  }

  function playStreamedSentence(
    segment: SpeechSegment,
    current: SentenceStream,
    signal: AbortSignal,
  ): Promise<void> {
    const operationId = current.operationId;
    const stale = () => signal.aborted || !isCurrent(operationId);
    if (stale()) return Promise.resolve();
    const audio = createAudio(
      buildStreamingSpeechUrl({
        base: serverBase(),
        text: segment.text,
        voice: segmentVoice(segment.role, current.voices),
        language: deps.lang.value,
        fileName: makeSpeechFileName("autoplay", operationId, now()),
        stamp: stamp(operationId),
      }),
    );
    speechAudio = audio;
    setStatus("generating", strings().ttsStreamingGenerating);
    return new Promise((resolve, reject) => {
      let done = false;
      const finish = (failed: boolean) => {
        if (done) return;
        done = true;
        signal.removeEventListener("abort", onAbort);
        if (speechAudio === audio) speechAudio = null;
        if (failed && !stale()) reject(new Error(strings().ttsAudioFailed));
        else resolve();
      };
      const onAbort = () => {
        silence(audio);
        finish(false);
      };
      signal.addEventListener("abort", onAbort, { once: true });
      audio.addEventListener("playing", () => {
        if (!isCurrent(operationId)) return;
        deps.reportTtsOnline(true);
        setStatus("playing", strings().ttsStreamingPlaying);
      });
      audio.addEventListener("ended", () => {
        finish(false);
      });
      audio.addEventListener("error", () => {
        finish(true);
      });
      audio.play().catch(() => {
        finish(true);
      });
    });
  }

  function settleSentenceSpeech(): void {
    const current = stream;
    if (current === null || !current.finished || current.playing || current.queue.length > 0) {
      return;
    }
    stream = null;
    abortController = null;
    setStatus("idle", current.queuedCount > 0 ? "" : strings().ttsNoDialogue);
  }

  async function drainSentenceQueue(): Promise<void> {
    const current = stream;
    if (current === null || current.playing) return;
    const signal = abortController?.signal;
    if (signal === undefined || signal.aborted || !isCurrent(current.operationId)) return;
    const live = () => stream === current && !signal.aborted && isCurrent(current.operationId);
    current.playing = true;
    try {
      if (!current.confirmed) {
        const allowed = await deps.policy.confirmExternalService("tts", serverBase());
        if (!live()) return;
        if (!allowed) {
          stopSpeech(false);
          return;
        }
        current.confirmed = true;
      }
      while (current.queue.length > 0 && live()) {
        const segment = current.queue.shift() as SpeechSegment;
        await playStreamedSentence(segment, current, signal);
      }
    } catch (error) {
      if (live()) {
        reportSpeechError(error, current.operationId);
        current.queue.length = 0;
        stream = null;
      }
    } finally {
      current.playing = false;
      if (stream === current && isCurrent(current.operationId)) {
        if (current.queue.length > 0) void drainSentenceQueue();
        else settleSentenceSpeech();
      }
    }
  }

  function queueSpeechSentence(
    current: SentenceStream,
    text: string,
    role: "narrator" | "character",
  ) {
    const segment = streamSegment(text, role, current.voices);
    if (segment === null) return;
    current.queue.push(segment);
    current.queuedCount += 1;
    void drainSentenceQueue();
  }

  function startSentenceSpeech(character: CharacterProfile | undefined): boolean {
    if (character === undefined || character.voice.trim() === "") return false;
    stopSpeech(false);
    const narratorEnabled = character.use_narrator && character.narrator_voice.trim() !== "";
    const current: SentenceStream = {
      operationId: operationCounter,
      voices: {
        character: character.voice.trim(),
        narrator: narratorEnabled ? character.narrator_voice.trim() : "",
        narratorEnabled,
      },
      splitter: createSentenceSplitter((text, role) => {
        queueSpeechSentence(current, text, role);
      }),
      queue: [],
      playing: false,
      finished: false,
      confirmed: false,
      queuedCount: 0,
    };
    stream = current;
    abortController = new AbortController();
    setStatus("generating", strings().ttsStreamingWaiting);
    return true;
  }

  function feedSpeechStream(text: string): void {
    // A finished stream takes nothing more, so text of a later turn is never spoken here.
    if (stream === null || stream.finished) return;
    stream.splitter.feed(text);
  }

  function finishSentenceSpeech(): void {
    const current = stream;
    if (current === null || current.finished) return;
    current.splitter.finish();
    current.finished = true;
    settleSentenceSpeech();
  }

  return {
    ttsStatus,
    ttsStatusText,
    speakText,
    synthesizeSpeech,
    previewVoice,
    startSentenceSpeech,
    feedSpeechStream,
    finishSentenceSpeech,
    isSentenceStreaming: () => stream !== null,
    stopSpeech,
    operationNumber: () => operationCounter,
  };
}
