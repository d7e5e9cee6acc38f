// How KoboldCpp is started on this machine: backend, GPU layers, threads, memory and
// compatibility mode. The profile is read at the moment of a start, so changes apply next time.
import type { ChatTemplateOptions } from "./chat-templates";
import { isRecord } from "./json-access";
import { clamp, numberOrNaN } from "./stored-number";

export type KoboldBackend = "auto" | "cuda" | "vulkan" | "cpu";
export type AutoOrManual = "auto" | "manual";
export type MemoryMode = "auto" | "low" | "disabled";
export type CompatibilityMode = "normal" | "noavx2" | "failsafe";

export interface HardwareProfile {
  backend: KoboldBackend;
  gpuLayerMode: AutoOrManual;
  /** Layers on the graphics card in the manual mode; null while the field is emptied. */
  gpuLayers: number | null;
  threadMode: AutoOrManual;
  /** Processor threads in the manual mode; null while the field is emptied. */
  threads: number | null;
  memoryMode: MemoryMode;
  compatibility: CompatibilityMode;
}

export const DEFAULT_HARDWARE_PROFILE: Readonly<HardwareProfile> = Object.freeze({
  backend: "auto",
  gpuLayerMode: "auto",
  gpuLayers: 32,
  threadMode: "auto",
  threads: 4,
  memoryMode: "auto",
  compatibility: "normal",
});

const BACKENDS: readonly KoboldBackend[] = ["auto", "cuda", "vulkan", "cpu"];

function oneOf<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return allowed.includes(value as T) ? (value as T) : fallback;
}

/** A complete profile with exactly the seven fields, in their order, from any stored value. */
export function normalizeHardwareProfile(value: unknown): HardwareProfile {
  const stored = isRecord(value) ? value : {};
  const read = (key: string) => (Object.hasOwn(stored, key) ? stored[key] : undefined);
  const layers = numberOrNaN(read("gpuLayers"));
  const threads = numberOrNaN(read("threads"));
  return {
    backend: oneOf(read("backend"), BACKENDS, "auto"),
    gpuLayerMode: read("gpuLayerMode") === "manual" ? "manual" : "auto",
    // A stored 0 stays 0: it offloads nothing.
    gpuLayers: Number.isFinite(layers) ? clamp(Math.round(layers), 0, 999) : 32,
    threadMode: read("threadMode") === "manual" ? "manual" : "auto",
    threads: Number.isFinite(threads) && threads !== 0 ? clamp(Math.round(threads), 1, 512) : 4,
    memoryMode: oneOf(read("memoryMode"), ["low", "disabled"] as const, "auto"),
    compatibility: oneOf(read("compatibility"), ["noavx2", "failsafe"] as const, "normal"),
  };
}

/** The `launchOptions` of a start; null leaves a value to KoboldCpp. */
export interface KoboldLaunchOptions {
  backend: KoboldBackend;
  gpuLayers: number | null;
  threads: number | null;
  batchSize: number | null;
  compatibility: CompatibilityMode;
  chatTemplate: ChatTemplateOptions;
}

const LOW_MEMORY_BATCH_SIZE = 128;
const BATCHING_DISABLED = -1;

export function buildLaunchOptions(
  profile: HardwareProfile,
  chatTemplate: ChatTemplateOptions,
): KoboldLaunchOptions {
  const manualLayers = profile.backend !== "cpu" && profile.gpuLayerMode === "manual";
  return {
    backend: profile.backend,
    gpuLayers: manualLayers ? profile.gpuLayers : null,
    threads: profile.threadMode === "manual" ? profile.threads : null,
    batchSize:
      profile.memoryMode === "low"
        ? LOW_MEMORY_BATCH_SIZE
        : profile.memoryMode === "disabled"
          ? BATCHING_DISABLED
          : null,
    compatibility: profile.compatibility,
    chatTemplate,
  };
}
