import { describe, expect, it } from "vitest";
import { hardwareStrings } from "./hardware-strings";
import {
  backendLabel,
  gpuSummaryText,
  processorSummary,
  recommendedBackend,
} from "./hardware-summary";
import { INITIAL_HARDWARE_DETECTION, type GpuInfo, type HardwareDetection } from "./kobold-records";
import { INITIAL_SYSTEM_INFO } from "./system-figures";
import { INSPECTION } from "./test-support/server-control-fixture";

const en = hardwareStrings("en");

function gpu(name: string, vendor: string, vramTotal: number | null): GpuInfo {
  return { id: name, name, vendor, vram_used: null, vram_total: vramTotal };
}

function detected(...gpus: GpuInfo[]): HardwareDetection {
  return { ...INITIAL_HARDWARE_DETECTION, gpus };
}

describe("the recommended backend", () => {
  it.each([
    { gpus: [gpu("RTX", "nvidia", null), gpu("Arc", "intel", null)], backend: "cuda" },
    { gpus: [gpu("RX 7800", "amd", null)], backend: "vulkan" },
    { gpus: [], backend: "cpu" },
  ])("is $backend before an inspection", ({ gpus, backend }) => {
    expect(recommendedBackend(null, detected(...gpus))).toBe(backend);
  });

  it("is the inspection's own once there is one", () => {
    const inspection = { ...INSPECTION, recommended_backend: "vulkan" as const };
    expect(recommendedBackend(inspection, detected(gpu("RTX", "nvidia", 8192)))).toBe("vulkan");
  });
});

describe("the graphics card summary", () => {
  it("names each card with its memory in GB, or says it cannot be measured", () => {
    const cards = detected(gpu("RTX 4070", "nvidia", 12_282), gpu("Arc A770", "intel", null));
    expect(gpuSummaryText(null, cards, en)).toBe(
      "RTX 4070 · 12 GB VRAM · Arc A770 · VRAM cannot be measured reliably for this vendor",
    );
  });

  it("prefers the inspection's cards and falls back to the detection's", () => {
    const cards = detected(gpu("Old card", "amd", 0));
    expect(gpuSummaryText(INSPECTION, cards, en)).toBe("RTX 4070 · 12 GB VRAM");
    expect(gpuSummaryText({ ...INSPECTION, gpus: [] }, cards, en)).toBe(
      "Old card · VRAM cannot be measured reliably for this vendor",
    );
    expect(gpuSummaryText(null, detected(), en)).toBe(en.noGpu);
  });
});

describe("the processor line", () => {
  const system = { ...INITIAL_SYSTEM_INFO, cpu_name: "Xeon", cpu_cores: 12, cpu_physical_cores: 0 };

  it.each([
    {
      detection: { cpu_name: "Ryzen", cpu_physical_cores: 8, cpu_logical_cores: 16 },
      line: "Ryzen (8 / 16)",
    },
    { detection: {}, line: "Xeon (12 / 12)" },
  ])("reads $line", ({ detection, line }) => {
    expect(processorSummary({ ...INITIAL_HARDWARE_DETECTION, ...detection }, system)).toBe(line);
  });
});

it("labels the backends in the page language and leaves unknown ones as they are", () => {
  expect(backendLabel("cpu", hardwareStrings("de"))).toBe("Nur CPU");
  expect(backendLabel("rocm", en)).toBe("rocm");
});
