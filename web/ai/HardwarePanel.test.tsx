import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import { DEFAULT_HARDWARE_PROFILE, type HardwareProfile } from "./hardware-profile";
import { HardwarePanel, type HardwarePanelSources } from "./HardwarePanel";
import { INITIAL_HARDWARE_DETECTION, type KoboldInspection } from "./kobold-records";
import { INITIAL_SYSTEM_INFO } from "./system-figures";
import { renderView, type Rendered } from "../shell/test-support/render";
import { INSPECTION } from "./test-support/server-control-fixture";

let view: Rendered;
afterEach(() => {
  view.unmount();
});

function sources(profile: Partial<HardwareProfile> = {}) {
  return {
    language: signal("en"),
    hardwareProfile: signal<HardwareProfile>({ ...DEFAULT_HARDWARE_PROFILE, ...profile }),
    detectedHardware: signal(INITIAL_HARDWARE_DETECTION),
    koboldInspection: signal<KoboldInspection | null>(null),
    koboldInspectionRunning: signal(false),
    koboldCppPath: signal("/opt/kobold/koboldcpp"),
    runningBackend: signal(""),
    systemInfo: signal({ ...INITIAL_SYSTEM_INFO, cpu_name: "Xeon", cpu_cores: 4 }),
    checkKoboldExecutable: vi.fn(() => Promise.resolve(null)),
  } satisfies HardwarePanelSources;
}

function field(id: string) {
  return view.root.querySelector<HTMLSelectElement>(`#${id}`)!;
}

function numberFields() {
  return [...view.root.querySelectorAll<HTMLInputElement>("input[type=number]")];
}

function type(input: HTMLInputElement, text: string) {
  view.update(() => {
    input.value = text;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

describe("the hardware panel", () => {
  it("offers no layer count on the processor backend", () => {
    const panel = sources({ backend: "cpu", gpuLayerMode: "manual" });
    view = renderView(<HardwarePanel sources={panel} />);
    expect(field("hardware_gpu_layer_mode").disabled).toBe(true);
    expect(numberFields()).toHaveLength(0);

    view.update(() => {
      panel.hardwareProfile.value = { ...panel.hardwareProfile.value, backend: "cuda" };
    });
    expect(field("hardware_gpu_layer_mode").disabled).toBe(false);
    expect(numberFields()).toHaveLength(1);
  });

  it("keeps what is typed in the number fields, an emptied field as no number", () => {
    const panel = sources({ backend: "cuda", gpuLayerMode: "manual", threadMode: "manual" });
    panel.hardwareProfile.value = { ...panel.hardwareProfile.value, threads: 8 };
    view = renderView(<HardwarePanel sources={panel} />);
    const [layers, threads] = numberFields();
    expect(threads?.value).toBe("8");
    type(layers!, "");
    type(threads!, "1000");
    expect(panel.hardwareProfile.value).toMatchObject({ gpuLayers: null, threads: 1000 });
  });

  it("writes a chosen backend into the profile at once", () => {
    const panel = sources();
    view = renderView(<HardwarePanel sources={panel} />);
    view.update(() => {
      field("hardware_backend").value = "vulkan";
      field("hardware_backend").dispatchEvent(new Event("change", { bubbles: true }));
    });
    expect(panel.hardwareProfile.value.backend).toBe("vulkan");
  });

  it("shows the detection, the recommendation, the check and the running backend", () => {
    const panel = sources();
    view = renderView(<HardwarePanel sources={panel} />);
    const card = () => view.root.querySelector(".hardware-detection")?.textContent;
    expect(card()).toBe(
      "Detected: No usable graphics card detectedCPU: Xeon (4 / 4)Recommendation: CPU only",
    );
    view.update(() => {
      panel.koboldInspection.value = INSPECTION;
      panel.runningBackend.value = "cuda";
    });
    expect(card()).toContain("Recommendation: NVIDIA / CUDA");
    expect(card()).toContain("✓ Launch options checked · Binary type: standard · 1.98.1");
    expect(card()).toContain("Active: NVIDIA / CUDA");
  });

  it("checks the executable from its button, which waits while a check runs", () => {
    const panel = sources();
    view = renderView(<HardwarePanel sources={panel} />);
    view.button("Check KoboldCpp").click();
    expect(panel.checkKoboldExecutable).toHaveBeenCalledOnce();
    view.update(() => {
      panel.koboldInspectionRunning.value = true;
    });
    expect(view.button("Checking …").disabled).toBe(true);
    view.update(() => {
      panel.koboldInspectionRunning.value = false;
      panel.koboldCppPath.value = "";
    });
    expect(view.button("Check KoboldCpp").disabled).toBe(true);
  });
});
