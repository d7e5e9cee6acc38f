// Figures of a running generation: speed, formats of times and rates, and the health line
// that explains a long wait.
import { now } from "../shell/clock";
import { germanOrEnglish } from "./german-or-english";

/**
 * Tokens per second between the first and the latest piece. The first token opens the
 * interval and is not counted; one piece alone cannot be measured.
 */
export function computeTokensPerSecond(
  first: number,
  last: number,
  tokens: number,
  chunks: number,
): number {
  if (first === 0 || last <= first || tokens < 2 || chunks < 2) return 0;
  return (tokens - 1) / Math.max(0.001, (last - first) / 1000);
}

function twoDigits(value: number): string {
  return String(value).padStart(2, "0");
}

/** "mm:ss"; the minutes grow past two digits. */
export function formatElapsed(ms: number): string {
  const seconds = Number.isFinite(ms) ? Math.max(0, Math.floor(ms / 1000)) : 0;
  return `${twoDigits(Math.floor(seconds / 60))}:${twoDigits(seconds % 60)}`;
}

export function formatTokensPerSecond(value: number): string {
  if (!Number.isFinite(value) || value <= 0) return "— tok/s";
  return `${value.toFixed(value < 0.1 ? 3 : 2)} tok/s`;
}

export function formatTimeToFirstToken(ms: number | null): string {
  if (ms === null || !Number.isFinite(ms)) return "—";
  if (ms < 100) return "< 0.1 s";
  if (ms < 60_000) return `${(ms / 1000).toFixed(1)} s`;
  // Round to tenths before splitting, so 119.96 s reads "2:00.0 min", not "1:60.0 min".
  const tenths = Math.round(ms / 100);
  const minutes = Math.floor(tenths / 600);
  const rest = ((tenths % 600) / 10).toFixed(1).padStart(4, "0");
  return `${minutes}:${rest} min`;
}

export interface HealthInputs {
  vramUsed: number;
  vramTotal: number;
  firstTokenAt: number;
  elapsedMs: number;
  lastTokenAt: number;
  tokens: number;
  tokensPerSecond: number;
}

const HEALTH_TEXTS = {
  vramFull: {
    de: "⚠️ VRAM nahezu voll – Auslagerung in RAM/CPU ist möglich.",
    en: "⚠️ VRAM is nearly full – RAM/CPU fallback may be occurring.",
  },
  processingPrompt: {
    de: "⏳ Das Modell verarbeitet noch den Prompt. Bei großem Kontext kann das länger dauern.",
    en: "⏳ The model is still processing the prompt. Large context can take longer.",
  },
  stalled: {
    de: "🐢 Seit mehreren Sekunden kein neuer Text – CPU-Auslagerung oder hohe Last ist möglich.",
    en: "🐢 No new text for several seconds – CPU fallback or heavy load is possible.",
  },
  slow: {
    de: "🐢 Sehr langsame Erzeugung – das Modell rechnet möglicherweise teilweise auf der CPU.",
    en: "🐢 Very slow generation – the model may be computing partly on the CPU.",
  },
  active: {
    de: "🟢 Anfrage läuft – ZANTO empfängt weiterhin Statusdaten.",
    en: "🟢 Request is active – ZANTO is still receiving status data.",
  },
} as const;

const VRAM_FULL_SHARE = 0.95;
const PROMPT_WAIT_WARN_MS = 15_000;
const STALL_WARN_MS = 12_000;
const SLOW_MIN_TOKENS = 8;
const SLOW_TOKENS_PER_SECOND = 0.5;

function healthRule(inputs: HealthInputs): keyof typeof HEALTH_TEXTS {
  const { vramUsed, vramTotal, firstTokenAt, elapsedMs, lastTokenAt, tokens } = inputs;
  if (vramTotal > 0 && vramUsed / vramTotal >= VRAM_FULL_SHARE) return "vramFull";
  if (firstTokenAt === 0 && elapsedMs >= PROMPT_WAIT_WARN_MS) return "processingPrompt";
  if (firstTokenAt > 0 && lastTokenAt > 0 && now() - lastTokenAt >= STALL_WARN_MS) return "stalled";
  const speed = inputs.tokensPerSecond;
  if (tokens >= SLOW_MIN_TOKENS && speed > 0 && speed < SLOW_TOKENS_PER_SECOND) return "slow";
  return "active";
}

/** The first health rule that applies, in German for "de" and English otherwise. */
export function generationHealthWarning(language: string, inputs: HealthInputs): string {
  return germanOrEnglish(language, HEALTH_TEXTS[healthRule(inputs)]);
}

/** Warnings are drawn in the warning style. */
export function isWarningLine(line: string): boolean {
  return line.startsWith("⚠️") || line.startsWith("🐢");
}
