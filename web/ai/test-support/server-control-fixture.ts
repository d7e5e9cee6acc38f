// The server control over a scripted native side, scripted dialogs and a KoboldCpp that lives
// in `fetch`: tests switch the server on and off and drive time with fake timers.
import { signal } from "@preact/signals";
import { vi } from "vitest";
import { createAiModel } from "../ai-model";
import type { KoboldCommands } from "../kobold-commands";
import type {
  HardwareDetection,
  KoboldInspection,
  KoboldStartResult,
  SystemInfo,
} from "../kobold-records";
import { INITIAL_SYSTEM_INFO } from "../system-figures";
import type { FileDialogOptions, ServerDialogs } from "../server-dialogs";
import { createServerControl } from "../server-control";
import { testAiSettings } from "./ai-settings";

export const KOBOLD = "http://kobold.test";

export const INSPECTION: KoboldInspection = {
  version: "1.98.1",
  binary_kind: "standard",
  recommended_backend: "cuda",
  capabilities: {
    cuda: true,
    cuda_legacy_only: false,
    vulkan: true,
    cpu: true,
    gpu_layers: true,
    threads: true,
    batch_size: true,
    no_avx2: true,
    failsafe: true,
    skip_launcher: true,
    jinja: true,
    chat_completions_adapter: true,
  },
  gpus: [{ id: "nvidia-0", name: "RTX 4070", vendor: "nvidia", vram_used: 900, vram_total: 12282 }],
  cpu_name: "Ryzen 7 7700",
  cpu_logical_cores: 16,
  cpu_physical_cores: 8,
  available_adapters: [],
};

export const START_RESULT: KoboldStartResult = {
  message: "KI erfolgreich mit Modell mira.gguf gestartet.",
  backend: "cuda",
  template_mode: "auto",
  adapter_path: "",
  template_flags: [],
  kobold_version: "1.98.1",
};

export const SYSTEM_INFO: SystemInfo = {
  ...INITIAL_SYSTEM_INFO,
  ram_total: 32_000,
  ram_used: 12_000,
  cpu_cores: 16,
  cpu_physical_cores: 8,
  cpu_name: "Ryzen 7 7700",
  os_name: "Debian GNU/Linux 12",
};

/** The KoboldCpp the page reaches over HTTP. */
export interface FakeKoboldHttp {
  up: boolean;
  /** Version probes wait for this long before they answer (aborted by their limit). */
  delayMs: number;
  modelName: string;
  trueContext: string;
  speechBody: string;
  /** Every requested path, in order. */
  requested: string[];
}

type Answer = () => Promise<unknown>;

function failedFetch(): Promise<never> {
  return Promise.reject(new TypeError("Failed to fetch"));
}

function stubFetch(http: FakeKoboldHttp) {
  const respond = (body: string, status = 200) => new Response(body, { status });
  const answerAfter = (init: RequestInit | undefined, answer: () => Response) =>
    http.delayMs === 0
      ? Promise.resolve(answer())
      : new Promise<Response>((resolve, reject) => {
          const handle = setTimeout(() => {
            resolve(answer());
          }, http.delayMs);
          init?.signal?.addEventListener("abort", () => {
            clearTimeout(handle);
            reject(init.signal?.reason as Error);
          });
        });
  vi.stubGlobal(
    "fetch",
    vi.fn((input: string, init?: RequestInit) => {
      const url = new URL(input);
      http.requested.push(url.pathname);
      if (url.origin !== KOBOLD) {
        if (url.pathname === "/api/ready") return Promise.resolve(respond(http.speechBody));
        return failedFetch();
      }
      if (!http.up) return failedFetch();
      switch (url.pathname) {
        case "/api/extra/version":
          return answerAfter(init, () => respond('{"result":"KoboldCpp"}'));
        case "/api/v1/model":
          return Promise.resolve(respond(JSON.stringify({ result: http.modelName })));
        case "/api/extra/true_max_context_length":
          return Promise.resolve(respond(http.trueContext));
        default:
          return Promise.resolve(respond("not found", 404));
      }
    }),
  );
}

export interface ScriptedDialogs extends ServerDialogs {
  messages: { text: string; title: string | undefined; kind: string | undefined }[];
  confirms: string[];
  fileDialogs: FileDialogOptions[];
  /** The answers of the next file dialogs, in order; none left answers "cancelled". */
  fileAnswers: (string | null)[];
  confirmAnswer: boolean;
}

function scriptedDialogs(): ScriptedDialogs {
  const dialogs: ScriptedDialogs = {
    messages: [],
    confirms: [],
    fileDialogs: [],
    fileAnswers: [],
    confirmAnswer: true,
    showMessage: (text, options) => {
      dialogs.messages.push({ text, title: options?.title, kind: options?.kind });
      return Promise.resolve();
    },
    showConfirm: (text) => {
      dialogs.confirms.push(text);
      return Promise.resolve(dialogs.confirmAnswer);
    },
    openFileDialog: (options) => {
      dialogs.fileDialogs.push(options);
      return Promise.resolve(dialogs.fileAnswers.shift() ?? null);
    },
  };
  return dialogs;
}

export type ScriptedCommands = KoboldCommands & {
  calls: { name: string; args: unknown }[];
  answers: Partial<Record<keyof KoboldCommands, Answer>>;
};

function scriptedCommands(): ScriptedCommands {
  const calls: { name: string; args: unknown }[] = [];
  const answers: ScriptedCommands["answers"] = {
    validateKoboldPath: () => Promise.resolve(),
    validateModelDirectory: () => Promise.resolve(),
    validateChatAdapterFile: () => Promise.resolve("/adapters/checked.json"),
    inspectKoboldExecutable: () => Promise.resolve(INSPECTION),
    startKobold: () => Promise.resolve(START_RESULT),
    stopKobold: () => Promise.resolve("KI gestoppt."),
    detectHardware: () =>
      Promise.resolve<HardwareDetection>({
        gpus: INSPECTION.gpus,
        detection_complete: true,
        cpu_name: "Ryzen 7 7700",
        cpu_logical_cores: 16,
        cpu_physical_cores: 8,
      }),
    getSystemInfo: () => Promise.resolve(SYSTEM_INFO),
  };
  const scripted = { calls, answers } as ScriptedCommands;
  for (const name of Object.keys(answers) as (keyof KoboldCommands)[]) {
    Object.assign(scripted, {
      [name]: (args?: unknown) => {
        calls.push({ name, args });
        return (answers[name] as Answer)();
      },
    });
  }
  return scripted;
}

export function createServerFixture() {
  const http: FakeKoboldHttp = {
    up: false,
    delayMs: 0,
    modelName: "mira.gguf",
    trueContext: '{"value":16384}',
    speechBody: " Ready\n",
    requested: [],
  };
  stubFetch(http);
  const language = signal("de");
  const isImageGenerating = signal(false);
  const ai = createAiModel({
    baseUrl: KOBOLD,
    language,
    stateLoaded: signal(true),
    settings: testAiSettings(),
    aiConfigOpen: signal(false),
    chats: { openChat: signal(null), findChat: () => null, updateChat: () => false },
    imageJob: { isImageGenerating, imageCancelling: signal(false), cancelImageJob: vi.fn() },
    theater: { theaterTurnRunning: signal(false), stopTheater: vi.fn() },
    dialogs: { chooseFile: () => Promise.resolve(null), showMessage: () => Promise.resolve() },
    openHelp: vi.fn(),
  });
  const dialogs = scriptedDialogs();
  const commands = scriptedCommands();
  const saved: [string, string][] = [];
  const statusLine = signal("");
  const helperServers = {
    imageServerUrl: () => "http://127.0.0.1:8188",
    speechServerUrl: () => "http://127.0.0.1:7851",
    speechIdle: () => true,
    isServiceAllowed: () => true,
  };
  const control = createServerControl(ai, {
    language,
    statusLine,
    koboldCppPath: signal("/opt/kobold/koboldcpp-linux-x64"),
    modelDirectory: signal("/models"),
    chats: { openChat: signal(null) },
    isImageGenerating,
    commands,
    dialogs,
    helperServers,
    saveSetting: (key, value) => {
      saved.push([key, value]);
      return Promise.resolve();
    },
  });
  return { http, ai, control, dialogs, commands, saved, language, helperServers };
}

export type ServerFixture = ReturnType<typeof createServerFixture>;

/** Lets every settled promise run its continuations, without moving the clock. */
export async function settle(): Promise<void> {
  for (let round = 0; round < 20; round += 1) await Promise.resolve();
}
