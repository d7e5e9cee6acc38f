// The turn engine on a scripted KoboldCpp: each request takes the next scripted answer.
import { signal } from "@preact/signals";
import { vi } from "vitest";
import {
  createGenerationSession,
  defaultAiParams,
  type KoboldClient,
  type KoboldStatus,
} from "../../ai";
import type { TtsStatus } from "../speech/speech-channel";
import type { TheaterSession } from "../theater-records";
import type { CharacterProfile } from "../../records";
import { createTheaterEngine } from "./theater-engine";
import { createTheater } from "./theater-feature";
import { createTheaterViewCells } from "./theater-view-cells";

export type ScriptedAnswer = (signal: AbortSignal) => Promise<Response>;

function sse(events: readonly unknown[]): Response {
  const text =
    events.map((event) => `data: ${JSON.stringify(event)}\n\n`).join("") + "data: [DONE]\n\n";
  return new Response(text, { headers: { "Content-Type": "text/event-stream" } });
}

/** A streamed reply in two pieces, ending with this finish reason. */
export function reply(text: string, finishReason = "stop"): ScriptedAnswer {
  const half = Math.ceil(text.length / 2);
  return () =>
    Promise.resolve(
      sse([
        { choices: [{ delta: { content: text.slice(0, half) } }] },
        { choices: [{ delta: { content: text.slice(half) }, finish_reason: finishReason }] },
      ]),
    );
}

/** What the client does with a reply that is not OK. */
export function failing(status: number): ScriptedAnswer {
  return () => Promise.reject(new Error(`API Error (${String(status)})`));
}

/** A request that never answers until it is aborted; `started` resolves when it is sent. */
export function hanging(): ScriptedAnswer & { started: Promise<void> } {
  let sent: () => void = () => undefined;
  const started = new Promise<void>((resolve) => {
    sent = resolve;
  });
  const answer = (abort: AbortSignal) =>
    new Promise<Response>((_resolve, reject) => {
      sent();
      abort.addEventListener("abort", () => {
        reject(new DOMException("aborted", "AbortError"));
      });
    });
  return Object.assign(answer, { started });
}

/** A stream that sends one piece and then nothing until it is aborted. */
export function stalling(piece: string): ScriptedAnswer {
  return (abort) => {
    let sent = false;
    const body = new ReadableStream<Uint8Array>({
      pull(controller) {
        if (!sent) {
          sent = true;
          const event = { choices: [{ delta: { content: piece } }] };
          controller.enqueue(new TextEncoder().encode(`data: ${JSON.stringify(event)}\n\n`));
          return;
        }
        return new Promise<void>((_resolve, reject) => {
          abort.addEventListener("abort", () => {
            reject(new DOMException("aborted", "AbortError"));
          });
        });
      },
    });
    return Promise.resolve(
      new Response(body, { headers: { "Content-Type": "text/event-stream" } }),
    );
  };
}

/** A real client may stand in for the scripted one. */
export interface HarnessOverrides {
  client?: KoboldClient;
}

function engineParts(
  session: TheaterSession | null,
  script: ScriptedAnswer[],
  overrides: HarnessOverrides = {},
) {
  const bodies: Record<string, unknown>[] = [];
  const scriptedClient = {
    postStreamedCompletion: (body: unknown, abort: AbortSignal) => {
      bodies.push(body as Record<string, unknown>);
      const next = script.shift();
      if (next === undefined) return Promise.reject(new Error("no scripted answer left"));
      return next(abort);
    },
  } as unknown as KoboldClient;
  const generation = createGenerationSession({ countTokens: () => Promise.resolve(null) });
  const sessions = signal<readonly TheaterSession[]>(session === null ? [] : [session]);
  const ttsStatus = signal<TtsStatus>("idle");
  const ttsStatusText = signal("");
  let operation = 0;
  const speech = {
    ttsStatus,
    ttsStatusText,
    operationNumber: () => operation,
    stopSpeech: vi.fn(() => {
      operation += 1;
      ttsStatus.value = "idle";
    }),
    /** By default speech starts and plays until the test ends it. */
    synthesizeSpeech: vi.fn((): Promise<void> => {
      operation += 1;
      ttsStatus.value = "playing";
      return Promise.resolve();
    }),
  };
  const client = overrides.client ?? scriptedClient;
  const deps = {
    sessions,
    language: signal("de"),
    generation,
    client,
    aiParams: signal({ ...defaultAiParams(), max_tokens: 500 }),
    koboldStatus: signal<KoboldStatus>("ready"),
    isOtherAiWorkRunning: () => false,
    loreEntries: () => [],
    speech,
    formatTimestamp: () => "12:00 – 1.1.2026",
  };
  return { deps, generation, sessions, speech, bodies };
}

export function createEngineHarness(
  session: TheaterSession,
  script: ScriptedAnswer[],
  overrides: HarnessOverrides = {},
) {
  const parts = engineParts(session, script, overrides);
  const engine = createTheaterEngine({
    ...parts.deps,
    scroll: { toEnd: vi.fn(), toTurn: vi.fn() },
  });
  return {
    ...parts,
    engine,
    stored: () => parts.sessions.value[0] as TheaterSession,
    turn: () => engine.runTheaterTurn(session.id, engine.beginOperation()),
  };
}

/** The whole theater with its workspace; dialogs answer as `confirm` says. */
export function createTheaterHarness(
  session: TheaterSession | null,
  script: ScriptedAnswer[],
  characters: CharacterProfile[] = [],
) {
  const parts = engineParts(session, script);
  const theaterOpen = signal(false);
  const showMessage = vi.fn(() => Promise.resolve());
  const dialogs = { confirm: true };
  const chooseVoiceFile = vi.fn((): Promise<unknown> => Promise.resolve(null));
  const theater = createTheater({
    ...parts.deps,
    activeTheaterSessionId: signal(session?.id ?? ""),
    theaterOpen,
    cells: createTheaterViewCells(),
    characters: signal(characters),
    showConfirm: () => Promise.resolve(dialogs.confirm),
    showMessage,
    chooseVoiceFile,
    commitAndSave: (change: () => void) => {
      change();
      return Promise.resolve();
    },
  });
  return {
    ...parts,
    ...theater,
    theaterOpen,
    showMessage,
    chooseVoiceFile,
    dialogs,
    active: () => theater.workspace.activeTheaterSession.value as TheaterSession,
  };
}
