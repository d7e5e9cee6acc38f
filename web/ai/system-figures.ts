// The machine's figures as the system monitor and the compact readouts show them. Memory
// figures are MiB, shown with the unit "MB".

import { isLanguage } from "../shell/languages";

export interface GpuInfo {
  id: string;
  name: string;
  vendor: string;
  vram_used: number | null;
  vram_total: number | null;
}

export interface SystemInfo {
  ram_total: number;
  ram_used: number;
  vram_used: number;
  vram_total: number;
  /** Graphics-memory figures exist (not how much is free). */
  vram_available: boolean;
  gpus: readonly GpuInfo[];
  cpu_cores: number;
  cpu_physical_cores: number;
  cpu_name: string;
  os_name: string;
}

/** What the monitor shows until the first answer of the system-information reader. */
export const INITIAL_SYSTEM_INFO: Readonly<SystemInfo> = Object.freeze({
  ram_total: 0,
  ram_used: 0,
  vram_used: 0,
  vram_total: 0,
  vram_available: false,
  gpus: [],
  cpu_cores: 0,
  cpu_physical_cores: 0,
  cpu_name: "Lade...",
  os_name: "Lade...",
});

/**
 * Whether two readings hold the same figures. The machine is read every two seconds and mostly
 * reads the same; a reading that changed nothing is not handed to the views that show it.
 */
export function sameSystemInfo(a: SystemInfo, b: SystemInfo): boolean {
  const { gpus: gpusOfA, ...figuresOfA } = a;
  const { gpus: gpusOfB, ...figuresOfB } = b;
  return (
    sameFields(figuresOfA, figuresOfB) &&
    gpusOfA.length === gpusOfB.length &&
    gpusOfA.every((gpu, index) => {
      const other = gpusOfB[index];
      return other !== undefined && sameFields(gpu, other);
    })
  );
}

function sameFields(a: object, b: object): boolean {
  const valuesOfB = new Map(Object.entries(b));
  const entriesOfA = Object.entries(a);
  return (
    entriesOfA.length === valuesOfB.size &&
    entriesOfA.every(([key, value]) => valuesOfB.has(key) && Object.is(value, valuesOfB.get(key)))
  );
}

/** Width of a usage bar in percent: 0 without a total, never wider than full. */
export function usagePercent(used: number, total: number): number {
  return total > 0 ? Math.min(100, Math.max(0, (used / total) * 100)) : 0;
}

export function showsVram(info: Pick<SystemInfo, "vram_available" | "vram_total">): boolean {
  return info.vram_available || info.vram_total > 0;
}

/** "{name} ({physical} / {logical} Kerne)"; an unknown physical count shows the logical one. */
export function cpuInfoLine(info: SystemInfo): string {
  const physical = info.cpu_physical_cores || info.cpu_cores;
  return `${info.cpu_name} (${physical} / ${info.cpu_cores} Kerne)`;
}

const countFormats = new Map<string, Intl.NumberFormat>();

/**
 * Whole numbers from -999 to 999 read the same in every interface language: Latin digits, a
 * hyphen as the sign and no group separator. Negative zero is left to the format, which signs it.
 */
function readsAlikeInEveryLanguage(value: number, language: string): boolean {
  return (
    isLanguage(language) &&
    Number.isInteger(value) &&
    Math.abs(value) < 1000 &&
    !Object.is(value, -0)
  );
}

/**
 * Whole numbers in the page language's format, e.g. 16.384 in German. The live readout asks for
 * every streamed piece, and making a number format costs far more than using one, so each
 * language's format is made once. The very first format loads the engine's number data, tens of
 * milliseconds: the small counts the page shows at start-up are written without it, so the first
 * paint never waits for that.
 */
export function formatCount(value: number, language: string): string {
  if (readsAlikeInEveryLanguage(value, language)) return String(value);
  let format = countFormats.get(language);
  if (!format) {
    format = new Intl.NumberFormat(language, { maximumFractionDigits: 0 });
    countFormats.set(language, format);
  }
  return format.format(value);
}
