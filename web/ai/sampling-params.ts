// The sampling values of a chat reply and their ranges. Ten go to KoboldCpp with every streamed
// completion; `context_tokens` is the context window the server is started with.
import { isRecord } from "./json-access";
import { clamp, looseNumberOrNaN } from "./stored-number";

export interface AiParams {
  temperature: number;
  rep_pen: number;
  top_p: number;
  top_k: number;
  min_p: number;
  dry_multiplier: number;
  dry_base: number;
  dry_allowed_length: number;
  dry_penalty_last_n: number;
  max_tokens: number;
  context_tokens: number;
}

export type AiParamKey = keyof AiParams;

export const MIN_CONTEXT_TOKENS = 2_048;
export const DEFAULT_CONTEXT_TOKENS = 8_192;
export const MAX_CONTEXT_TOKENS = 131_072;

interface ParamRange {
  min: number;
  max: number;
  integer: boolean;
  default: number;
}

/** In the order the fields are read and stored. */
export const AI_PARAM_RANGES: Readonly<Record<AiParamKey, ParamRange>> = {
  temperature: { min: 0.1, max: 2.5, integer: false, default: 0.8 },
  rep_pen: { min: 1, max: 1.5, integer: false, default: 1.1 },
  top_p: { min: 0.1, max: 1, integer: false, default: 0.9 },
  top_k: { min: 0, max: 100, integer: true, default: 40 },
  min_p: { min: 0, max: 1, integer: false, default: 0 },
  dry_multiplier: { min: 0, max: 2, integer: false, default: 0 },
  dry_base: { min: 1, max: 4, integer: false, default: 1.75 },
  dry_allowed_length: { min: 0, max: 20, integer: true, default: 2 },
  dry_penalty_last_n: { min: 0, max: MAX_CONTEXT_TOKENS, integer: true, default: 1_024 },
  max_tokens: { min: 50, max: 2_000, integer: true, default: 500 },
  context_tokens: {
    min: MIN_CONTEXT_TOKENS,
    max: MAX_CONTEXT_TOKENS,
    integer: true,
    default: DEFAULT_CONTEXT_TOKENS,
  },
};

export const AI_PARAM_KEYS = Object.keys(AI_PARAM_RANGES) as AiParamKey[];

/** The sampling fields a preset sets: every field but the context window. */
export type SamplingValues = Omit<AiParams, "context_tokens">;

/** Min-P and DRY switched off; presets that name none of them take these. */
export const ADVANCED_SAMPLING_DEFAULTS = {
  min_p: 0,
  dry_multiplier: 0,
  dry_base: 1.75,
  dry_allowed_length: 2,
  dry_penalty_last_n: 1_024,
} as const satisfies Partial<AiParams>;

/** Sent as `dry_sequence_breakers` whenever DRY is on: line feed, colon, double quote, star. */
export const DRY_SEQUENCE_BREAKERS: readonly string[] = ["\n", ":", '"', "*"];

export function defaultAiParams(): AiParams {
  const params = {} as AiParams;
  for (const key of AI_PARAM_KEYS) params[key] = AI_PARAM_RANGES[key].default;
  return params;
}

/**
 * A complete parameter set from any stored value: each field that reads as a finite number is
 * clamped to its range, every other field takes the fallback's value; whole-number fields are
 * rounded, halves upwards. Never fails.
 */
export function normalizeAiParams(
  value: unknown,
  fallback: AiParams = defaultAiParams(),
): AiParams {
  const stored = isRecord(value) ? value : {};
  const params = {} as AiParams;
  for (const key of AI_PARAM_KEYS) {
    const range = AI_PARAM_RANGES[key];
    const number = looseNumberOrNaN(Object.hasOwn(stored, key) ? stored[key] : undefined);
    const field = Number.isFinite(number) ? clamp(number, range.min, range.max) : fallback[key];
    params[key] = range.integer ? Math.round(field) : field;
  }
  return params;
}
