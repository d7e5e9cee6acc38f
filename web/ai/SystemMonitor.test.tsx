import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { chatTemplateStrings } from "./chat-template-strings";
import { hardwareStrings } from "./hardware-strings";
import {
  START_RESULT,
  createServerFixture,
  type ServerFixture,
} from "./test-support/server-control-fixture";
import { runningTemplateOf } from "./kobold-records";
import { INITIAL_SYSTEM_INFO, type SystemInfo } from "./system-figures";
import { createSystemMonitor } from "./system-monitor";
import { SystemMonitor, SYSTEM_MONITOR_TITLE } from "./SystemMonitor";
import { renderView, type Rendered } from "../shell/test-support/render";

let view: Rendered;
let fixture: ServerFixture;

beforeEach(() => {
  fixture = createServerFixture();
});
afterEach(() => {
  view.unmount();
  fixture.ai.dispose();
  vi.unstubAllGlobals();
});

function showMonitor(info: Partial<SystemInfo> = {}) {
  const { ai, control, language } = fixture;
  ai.systemInfo.value = { ...INITIAL_SYSTEM_INFO, ...info };
  const saved: boolean[] = [];
  const monitor = createSystemMonitor({
    systemMonitorOpen: signal(true),
    commitAndSave: (change) => {
      change();
      saved.push(monitor.systemMonitorOpen.peek());
      return Promise.resolve();
    },
    openHelp: vi.fn(),
  });
  view = renderView(
    <SystemMonitor
      sources={{
        language,
        koboldStatus: ai.koboldStatus,
        loadedModelName: ai.loadedModel.loadedModelName,
        detectedModelFamily: ai.loadedModel.detectedModelFamily,
        koboldInspection: control.koboldInspection,
        templates: ai.templates,
        systemInfo: ai.systemInfo,
        session: ai.session,
        monitor,
        onPlay: vi.fn(),
      }}
    />,
  );
  return { monitor, saved };
}

function box(label: string) {
  const boxes = [...view.root.querySelectorAll(".monitor-box")];
  return boxes.find((found) => found.querySelector(".monitor-label")?.textContent === label);
}

function barWidth(label: string) {
  return box(label)?.querySelector<HTMLElement>(".usage-bar-fill")?.style.transform;
}

describe("the system monitor", () => {
  it.each([
    { info: { ram_total: 0, ram_used: 0 }, width: "scaleX(0)", text: "0 MB / 0 MB" },
    {
      info: { ram_total: 32_000, ram_used: 8_000 },
      width: "scaleX(0.25)",
      text: "8.000 MB / 32.000 MB",
    },
  ])("draws the RAM bar $width for $text", ({ info, width, text }) => {
    showMonitor(info);
    expect(barWidth("RAM")).toBe(width);
    expect(box("RAM")?.querySelector("p")?.textContent).toBe(text);
  });

  it("never draws the graphics memory wider than full, and names what it cannot measure", () => {
    showMonitor({ vram_available: true, vram_used: 30_000, vram_total: 24_000 });
    expect(barWidth("GPU VRAM")).toBe("scaleX(1)");
    view.update(() => {
      fixture.ai.systemInfo.value = { ...INITIAL_SYSTEM_INFO };
    });
    expect(box("GPU VRAM")?.textContent).toBe(`GPU VRAM${hardwareStrings("de").vramUnavailable}`);
  });

  it("shows the logical core count twice when the physical one is unknown", () => {
    showMonitor({ cpu_name: "Xeon", cpu_cores: 12, cpu_physical_cores: 0, os_name: "Debian" });
    expect(box("CPU Info")?.textContent).toBe("CPU InfoXeon (12 / 12 Kerne)");
    expect(box("OS")?.textContent).toBe("OSDebian");
  });

  it("keeps its title in every language", () => {
    showMonitor();
    view.update(() => {
      fixture.language.value = "pl";
    });
    expect(view.root.querySelector("h2")?.textContent).toBe(SYSTEM_MONITOR_TITLE);
  });

  it("closes through the immediate save, also on Escape", () => {
    const { monitor, saved } = showMonitor();
    expect(monitor.escapeHandler.isOpen()).toBe(true);
    monitor.escapeHandler.onEscape();
    expect(saved).toEqual([false]);
    expect(monitor.escapeHandler.isOpen()).toBe(false);
  });
});

describe("the chat-template box", () => {
  function lines() {
    return [...(box(chatTemplateStrings("en").title)?.querySelectorAll("p") ?? [])].map(
      (line) => line.textContent,
    );
  }

  it("tells what a server started here runs, and what an adopted one may run", () => {
    const { ai, language } = fixture;
    language.value = "en";
    ai.koboldStatus.value = "ready";
    ai.loadedModel.loadedModelName.value = "magnum-v4-12b.gguf";
    ai.templates.runningChatTemplate.value = runningTemplateOf({
      ...START_RESULT,
      template_mode: "jinja",
    });
    ai.templates.runningTemplateFlags.value = ["--jinja"];
    ai.templates.koboldVersion.value = "1.98.1";
    showMonitor();
    expect(lines()).toEqual([
      "magnum-v4-12b.gguf · Profile: Magnum",
      "Selected setting: Automatic (AutoGuess)",
      "Running backend startup: GGUF template (Jinja) · Startup flag passed; actual template activation cannot be verified.",
      "Jinja flag passed at startup: Ja / Yes",
      "Template startup flags: --jinja",
      "KoboldCpp version: 1.98.1",
      "Restart KoboldCpp to apply the saved setting.",
    ]);
    view.update(() => {
      ai.templates.runningChatTemplate.value = null;
      ai.templates.runningTemplateFlags.value = [];
      ai.templates.templateError.value = "kaputt";
    });
    expect(lines()).toContain(
      "Running backend startup: External backend: active chat template cannot be determined.",
    );
    expect(lines()).toContain("Template startup flags: —");
    expect(lines()).toContain("Last template error: kaputt");
  });
});
