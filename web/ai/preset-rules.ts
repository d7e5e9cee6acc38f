// How sampling values meet the start presets: lookup, matching, laying a preset over values
// and the per-chat profile mode.
import type { AiParams, SamplingValues } from "./sampling-params";
import { START_PRESETS, type StartPreset, type StartPresetId } from "./start-presets";

export type AiProfileMode = "automatic" | "manual";

/** Two values match when they differ by less than this. */
const MATCH_TOLERANCE = 0.000001;

const PRESETS: readonly StartPreset[] = START_PRESETS;

export function isStartPresetId(id: unknown): id is StartPresetId {
  return PRESETS.some((preset) => preset.id === id);
}

/** The preset with that id, else the first one ("roleplay"). */
export function presetById(id: string | null | undefined): StartPreset {
  return PRESETS.find((preset) => preset.id === id) ?? (PRESETS[0] as StartPreset);
}

export function presetMatches(params: AiParams, preset: StartPreset): boolean {
  return (Object.keys(preset.values) as (keyof SamplingValues)[]).every(
    (field) => Math.abs(params[field] - preset.values[field]) < MATCH_TOLERANCE,
  );
}

/** The first preset in table order whose values the parameters carry, else null. */
export function matchingPresetId(params: AiParams): StartPresetId | null {
  return PRESETS.find((preset) => presetMatches(params, preset))?.id ?? null;
}

/** The parameters with the preset's sampling values; the context window stays. */
export function layPresetOver(params: AiParams, preset: StartPreset): AiParams {
  return { ...params, ...preset.values };
}

/** A stored mode, or for a chat without a valid one: automatic when its values match a preset. */
export function readProfileMode(stored: unknown, params: AiParams): AiProfileMode {
  if (stored === "automatic" || stored === "manual") return stored;
  return matchingPresetId(params) === null ? "manual" : "automatic";
}

/** The family that a chat's automatic profile follows. */
export interface PresetFamily {
  catalogId: string;
  presetId: StartPresetId | null;
}

/** "{catalogId}|{presetId}|{model name}"; the empty text for a family without a preset. */
export function profileModelKey(family: PresetFamily, modelName: string): string {
  if (family.presetId === null) return "";
  return `${family.catalogId}|${family.presetId}|${modelName.trim().toLowerCase()}`;
}
