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
import { formatCount } from "./system-figures";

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

/** "RTX 4090 (24.564 MB VRAM), Arc A770" or the no-card text. */
export function gpuSummaryText(
  detection: HardwareDetection,
  strings: HardwareStrings,
  language: string,
): string {
  if (detection.gpus.length === 0) return strings.noGpu;
  return detection.gpus
    .map((gpu) =>
      gpu.vram_total === null
        ? gpu.name
        : `${gpu.name} (${formatCount(gpu.vram_total, language)} MB VRAM)`,
    )
    .join(", ");
}

/** "{name} ({physical} / {logical})", the detection first and the system figures behind it. */
export function processorSummary(detection: HardwareDetection, info: SystemInfo): string {
  const name = detection.cpu_name || info.cpu_name;
  const physical = detection.cpu_physical_cores || info.cpu_physical_cores || info.cpu_cores || 0;
  const logical = detection.cpu_logical_cores || info.cpu_cores || 0;
  return `${name} (${physical} / ${logical})`;
}
