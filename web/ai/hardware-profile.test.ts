import { describe, expect, it } from "vitest";
import { DEFAULT_CHAT_TEMPLATE } from "./chat-templates";
import {
  buildLaunchOptions,
  DEFAULT_HARDWARE_PROFILE,
  normalizeHardwareProfile,
} from "./hardware-profile";

describe("the stored hardware profile", () => {
  it("has exactly seven fields in their order", () => {
    expect(Object.keys(normalizeHardwareProfile({ extra: 1, threads: 8 }))).toEqual([
      "backend",
      "gpuLayerMode",
      "gpuLayers",
      "threadMode",
      "threads",
      "memoryMode",
      "compatibility",
    ]);
  });

  it.each([
    ["not an object", "cuda", {}],
    ["an unknown backend", { backend: "rocm" }, {}],
    ["a capitalised mode", { gpuLayerMode: "Manual", memoryMode: "LOW" }, {}],
    [
      "known choices",
      {
        backend: "vulkan",
        threadMode: "manual",
        memoryMode: "disabled",
        compatibility: "failsafe",
      },
      {
        backend: "vulkan",
        threadMode: "manual",
        memoryMode: "disabled",
        compatibility: "failsafe",
      },
    ],
    ["a stored 0 layers", { gpuLayers: 0 }, { gpuLayers: 0 }],
    ["layers as text, rounded half up", { gpuLayers: "20.5" }, { gpuLayers: 21 }],
    ["too many layers", { gpuLayers: 5000 }, { gpuLayers: 999 }],
    ["null layers", { gpuLayers: null }, { gpuLayers: 32 }],
    ["0 threads", { threads: 0 }, { threads: 4 }],
    ["too many threads", { threads: 1000 }, { threads: 512 }],
    ["threads as a word", { threads: "many" }, { threads: 4 }],
    ["threads as empty text", { threads: "" }, { threads: 4 }],
  ])("reads %s", (_, stored, expected) => {
    expect(normalizeHardwareProfile(stored)).toEqual({ ...DEFAULT_HARDWARE_PROFILE, ...expected });
  });
});

describe("the launch options of a start", () => {
  const template = { mode: "jinja", adapterPath: "" } as const;

  it.each([
    ["the defaults", {}, { gpuLayers: null, threads: null, batchSize: null }],
    [
      "CPU with manual layers",
      { backend: "cpu", gpuLayerMode: "manual", gpuLayers: 20 },
      { gpuLayers: null },
    ],
    ["CUDA with automatic layers", { backend: "cuda", gpuLayers: 20 }, { gpuLayers: null }],
    [
      "CUDA with 0 manual layers",
      { backend: "cuda", gpuLayerMode: "manual", gpuLayers: 0 },
      { gpuLayers: 0 },
    ],
    ["automatic threads", { threads: 8 }, { threads: null }],
    ["manual threads as typed", { threadMode: "manual", threads: 1000 }, { threads: 1000 }],
    ["an emptied thread field", { threadMode: "manual", threads: null }, { threads: null }],
    ["low memory", { memoryMode: "low" }, { batchSize: 128 }],
    ["batching disabled", { memoryMode: "disabled" }, { batchSize: -1 }],
  ] as const)("for %s", (_, profile, expected) => {
    const options = buildLaunchOptions({ ...DEFAULT_HARDWARE_PROFILE, ...profile }, template);
    expect(options).toMatchObject(expected);
    expect(options.chatTemplate).toBe(template);
  });

  it("sends its members in their order", () => {
    expect(
      JSON.stringify(buildLaunchOptions(DEFAULT_HARDWARE_PROFILE, DEFAULT_CHAT_TEMPLATE)),
    ).toBe(
      '{"backend":"auto","gpuLayers":null,"threads":null,"batchSize":null,"compatibility":"normal",' +
        '"chatTemplate":{"mode":"auto","adapterPath":""}}',
    );
  });
});
