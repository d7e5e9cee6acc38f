// The figures of the generation readouts, as text.
import { showsVram, formatCount, type SystemInfo } from "./system-figures";

/** "≈42 / 500": the count (marked as estimated unless the server counted), and the limit. */
export function outputCountText(
  count: number,
  exact: boolean,
  maxTokens: number,
  language: string,
): string {
  const limit = maxTokens > 0 ? ` / ${formatCount(maxTokens, language)}` : "";
  return `${exact ? "" : "≈"}${formatCount(count, language)}${limit}`;
}

/** Lightning once text arrives, an hourglass while the model still reads the prompt. */
export function firstTokenMark(firstTokenAt: number): string {
  return firstTokenAt > 0 ? "⚡" : "⏳";
}

export function ramFigure(info: SystemInfo, language: string): string {
  return `💻 ${formatCount(info.ram_used, language)} / ${formatCount(info.ram_total, language)} MB`;
}

export function vramFigure(info: SystemInfo, language: string): string {
  if (!showsVram(info)) return "🎮 –";
  return `🎮 ${formatCount(info.vram_used, language)} / ${formatCount(info.vram_total, language)} MB`;
}
