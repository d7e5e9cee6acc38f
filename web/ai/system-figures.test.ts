import { describe, expect, it } from "vitest";
import { ramFigure, vramFigure } from "./generation-figures";
import { LANGUAGE_CODES } from "../shell/languages";
import {
  cpuInfoLine,
  formatCount,
  INITIAL_SYSTEM_INFO,
  sameSystemInfo,
  usagePercent,
  type SystemInfo,
} from "./system-figures";

describe("the monitor's figures", () => {
  it.each([
    [0, 0, 0],
    [4096, 16384, 25],
    [30_000, 24_000, 100],
  ])("a bar of %i of %i is %i %% wide", (used, total, percent) => {
    expect(usagePercent(used, total)).toBe(percent);
  });

  it("shows the logical count twice when the physical one is unknown", () => {
    expect(
      cpuInfoLine({
        ...INITIAL_SYSTEM_INFO,
        cpu_name: "Ryzen 7",
        cpu_cores: 16,
        cpu_physical_cores: 0,
      }),
    ).toBe("Ryzen 7 (16 / 16 Kerne)");
  });

  it.each([
    [{ vram_total: 0, vram_available: false }, "🎮 –"],
    [{ vram_used: 1200, vram_total: 24_564, vram_available: true }, "🎮 1.200 / 24.564 MB"],
    [{ vram_used: 0, vram_total: 0, vram_available: true }, "🎮 0 / 0 MB"],
  ])("graphics memory %j reads %s", (info, text) => {
    expect(vramFigure({ ...INITIAL_SYSTEM_INFO, ...info }, "de")).toBe(text);
  });

  it("writes memory in the page's number format", () => {
    expect(ramFigure({ ...INITIAL_SYSTEM_INFO, ram_used: 10_240, ram_total: 16_384 }, "en")).toBe(
      "💻 10,240 / 16,384 MB",
    );
  });

  it("writes every count as the language's number format does, small ones included", () => {
    const counts = [
      ...Array.from({ length: 2001 }, (_, index) => index - 1000),
      -0,
      0.5,
      2.5,
      -2.5,
      999.5,
      12_345,
      -16_384,
    ];
    for (const language of LANGUAGE_CODES) {
      const format = new Intl.NumberFormat(language, { maximumFractionDigits: 0 });
      for (const count of counts) expect(formatCount(count, language)).toBe(format.format(count));
    }
  });
});

describe("comparing two readings of the machine", () => {
  const gpu = { id: "0", name: "RTX 4070", vendor: "NVIDIA", vram_used: 2048, vram_total: 12_282 };
  const reading: SystemInfo = { ...INITIAL_SYSTEM_INFO, ram_used: 9216, gpus: [gpu] };
  it.each<[string, SystemInfo, boolean]>([
    ["a copy", structuredClone(reading), true],
    ["another memory figure", { ...reading, ram_used: 9217 }, false],
    ["another processor name", { ...reading, cpu_name: "Ryzen 7" }, false],
    ["a card's memory changed", { ...reading, gpus: [{ ...gpu, vram_used: 2049 }] }, false],
    ["a card's memory unknown", { ...reading, gpus: [{ ...gpu, vram_used: null }] }, false],
    ["one more card", { ...reading, gpus: [gpu, { ...gpu, id: "1" }] }, false],
    ["no card", { ...reading, gpus: [] }, false],
  ])("%s is the same reading: %s", (_case, other, same) => {
    expect(sameSystemInfo(reading, other)).toBe(same);
    expect(sameSystemInfo(other, reading)).toBe(same);
  });
});
