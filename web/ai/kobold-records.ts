// What the native side answers about KoboldCpp and the machine. The answers come from our own
// core; their texts are still shown only as text.
import type { ChatTemplateMode, ChatTemplateOptions } from "./chat-templates";
import type { KoboldBackend, KoboldLaunchOptions } from "./hardware-profile";
import type { GpuInfo, SystemInfo } from "./system-figures";

/** What a KoboldCpp build offers, as its help text lists it. */
export interface KoboldCapabilities {
  cuda: boolean;
  cuda_legacy_only: boolean;
  vulkan: boolean;
  cpu: boolean;
  gpu_layers: boolean;
  threads: boolean;
  batch_size: boolean;
  no_avx2: boolean;
  failsafe: boolean;
  skip_launcher: boolean;
  jinja: boolean;
  chat_completions_adapter: boolean;
}

export type StartedBackend = Exclude<KoboldBackend, "auto">;

export interface KoboldInspection {
  version: string;
  binary_kind: string;
  recommended_backend: StartedBackend;
  capabilities: KoboldCapabilities;
  gpus: readonly GpuInfo[];
  cpu_name: string;
  cpu_logical_cores: number;
  cpu_physical_cores: number;
  /** Usable adapter files beside the executable, sorted. */
  available_adapters: readonly string[];
}

export interface HardwareDetection {
  gpus: readonly GpuInfo[];
  detection_complete: boolean;
  cpu_name: string;
  cpu_logical_cores: number;
  cpu_physical_cores: number;
}

/** Nothing detected yet: no graphics card, the processor still unknown. */
export const INITIAL_HARDWARE_DETECTION: Readonly<HardwareDetection> = Object.freeze({
  gpus: [],
  detection_complete: false,
  cpu_name: "",
  cpu_logical_cores: 0,
  cpu_physical_cores: 0,
});

export interface KoboldStartRequest {
  koboldPath: string;
  modelPath: string;
  contextSize: number;
  launchOptions: KoboldLaunchOptions;
}

/** What a start actually started. */
export interface KoboldStartResult {
  message: string;
  backend: StartedBackend;
  template_mode: ChatTemplateMode;
  adapter_path: string;
  template_flags: readonly string[];
  kobold_version: string;
}

export function runningTemplateOf(result: KoboldStartResult): ChatTemplateOptions {
  return { mode: result.template_mode, adapterPath: result.adapter_path };
}

export type { GpuInfo, SystemInfo };
