import type { HardwareDetection, KoboldInspection, SystemInfo } from "../../ai";
import { createFakeTransport } from "../../shell/fake-transport";
import { createFakePieces } from "../../app/persistence/pieces-fixture";

// The page's native side in the AI screens harness: the state store, and a machine with one
// NVIDIA card whose figures move a little with every request, as a real machine's do.

export const DETECTION: HardwareDetection = {
  gpus: [
    {
      id: "nvidia-0",
      name: "NVIDIA GeForce RTX 4070",
      vendor: "nvidia",
      vram_used: 2_310,
      vram_total: 12_282,
    },
    {
      id: "windows-1",
      name: "Intel UHD Graphics 770",
      vendor: "intel",
      vram_used: null,
      vram_total: null,
    },
  ],
  detection_complete: true,
  cpu_name: "AMD Ryzen 7 7700 8-Core Processor",
  cpu_logical_cores: 16,
  cpu_physical_cores: 8,
};

export const INSPECTION: KoboldInspection = {
  ...DETECTION,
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
  available_adapters: ["/opt/koboldcpp/kcpp_adapters/ChatML.json"],
};

interface StateWrite {
  key: string;
  value: string;
}

/** What the test reads and steers of the native side. */
export const nativeSide = {
  /** Makes the system figures as slow as a hanging graphics driver. */
  systemInfoDelayMs: 0,
  systemInfoCalls: 0,
  /** The figures of the latest answer, for the test to find on the screen. */
  lastSystemInfo: null as SystemInfo | null,
  stored: new Map<string, string>(),
  batches: [] as StateWrite[][],
};

function systemInfo(): SystemInfo {
  const round = nativeSide.systemInfoCalls;
  return {
    ram_total: 31_842,
    ram_used: 14_020 + (round % 7) * 13,
    vram_used: 9_416 + (round % 5) * 21,
    vram_total: 12_282,
    vram_available: true,
    gpus: DETECTION.gpus.slice(0, 1),
    cpu_cores: 16,
    cpu_physical_cores: 8,
    cpu_name: DETECTION.cpu_name,
    os_name: "Debian GNU/Linux 12 (bookworm)",
  };
}

const pieces = createFakePieces();

export const transport = createFakeTransport({
  get_state: ({ key }) => nativeSide.stored.get(String(key)) ?? null,
  get_state_pieces: ({ key }) =>
    pieces.read(String(key), nativeSide.stored.get(String(key)) ?? null),
  save_state: ({ key, value }) => {
    nativeSide.stored.set(String(key), String(value));
    return null;
  },
  hold_state_pieces: (args) => pieces.hold(args),
  save_state_pieces: (args) => {
    const batch = pieces.join(args);
    nativeSide.batches.push(batch);
    for (const { key, value } of batch) nativeSide.stored.set(key, value);
    return null;
  },
  detect_hardware: () => DETECTION,
  inspect_kobold_executable: () => INSPECTION,
  validate_kobold_path: () => null,
  validate_model_directory: () => null,
  validate_chat_adapter_file: ({ adapterPath }) => {
    const path = String(adapterPath).trim();
    if (!path.endsWith(".json")) throw new Error("Die Adapterdatei muss eine JSON-Datei sein.");
    return path;
  },
  get_system_info: () => {
    const info = systemInfo();
    nativeSide.systemInfoCalls += 1;
    nativeSide.lastSystemInfo = info;
    if (nativeSide.systemInfoDelayMs === 0) return info;
    return new Promise((resolve) => {
      setTimeout(() => {
        resolve(info);
      }, nativeSide.systemInfoDelayMs);
    });
  },
});
