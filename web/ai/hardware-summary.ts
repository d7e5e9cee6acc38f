// What the hardware panel says about the machine: the graphics cards found, the processor, and
// the backend to recommend.
import type { KoboldBackend } from "./hardware-profile";
import type { HardwareStrings } from "./hardware-strings";
import type {
  HardwareDetection,
  KoboldInspection,
  StartedBackend,
  SystemInfo,
} from "./kobold-records";

/**
 * The inspected executable's own recommendation; before an inspection: CUDA for an NVIDIA
 * card, Vulkan for any other card, else the processor.
 */
export function recommendedBackend(
  inspection: KoboldInspection | null,
  detection: HardwareDetection,
): StartedBackend {
  if (inspection) return inspection.recommended_backend;
  if (detection.gpus.some((gpu) => gpu.vendor === "nvidia")) return "cuda";
  return detection.gpus.length > 0 ? "vulkan" : "cpu";
}

export function backendLabel(backend: string, strings: HardwareStrings): string {
  const known: readonly KoboldBackend[] = ["auto", "cuda", "vulkan", "cpu"];
  return known.includes(backend as KoboldBackend) ? strings[backend as KoboldBackend] : backend;
}

/**
 * "RTX 4070 · 12 GB VRAM · Arc A770 · {vramUnavailable}", the inspection's cards when it listed
 * any, else the detected ones; the no-card text without any.
 */
export function gpuSummaryText(
  inspection: KoboldInspection | null,
  detection: HardwareDetection,
  strings: HardwareStrings,
): string {
  const gpus = inspection && inspection.gpus.length > 0 ? inspection.gpus : detection.gpus;
  if (gpus.length === 0) return strings.noGpu;
  return gpus
    .map((gpu) =>
      gpu.vram_total !== null && gpu.vram_total > 0
        ? `${gpu.name} · ${Math.round(gpu.vram_total / 1024)} GB VRAM`
        : `${gpu.name} · ${strings.vramUnavailable}`,
    )
    .join(" · ");
}

/** "{name} ({physical} / {logical})", the detection first and the system figures behind it. */
export function processorSummary(detection: HardwareDetection, info: SystemInfo): string {
  const name = detection.cpu_name || info.cpu_name;
  const physical = detection.cpu_physical_cores || info.cpu_physical_cores || info.cpu_cores || 0;
  const logical = detection.cpu_logical_cores || info.cpu_cores || 0;
  return `${name} (${physical} / ${logical})`;
}
