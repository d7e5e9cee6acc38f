// How sampling values meet the start presets: lookup, matching, laying a preset over values,
// the per-chat profile mode and the texts that describe a parameter set.
import { ADVANCED_SAMPLING_STRINGS } from "./advanced-sampling-strings";
import { pickEnglish } from "../shell/languages";
import type { AiParams, SamplingValues } from "./sampling-params";
import {
  PRESET_PUBLICATION_STATUS,
  START_PRESETS,
  type StartPreset,
  type StartPresetId,
} from "./start-presets";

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

/** "T 0.8 · RP 1.1 · P 0.9 · K 40 · Min-P off · DRY off · 500 Tok." in the page's number format. */
export function presetValueSummary(values: SamplingValues, language: string): string {
  const format = new Intl.NumberFormat(language, { maximumFractionDigits: 2 });
  const n = (value: number) => format.format(value);
  const off = pickEnglish(ADVANCED_SAMPLING_STRINGS, language).offLabel;
  const minP = values.min_p > 0 ? n(values.min_p) : off;
  const dry =
    values.dry_multiplier > 0
      ? `DRY ${n(values.dry_multiplier)} / ${n(values.dry_base)} / ${n(values.dry_allowed_length)} / ${n(values.dry_penalty_last_n)}`
      : `DRY ${off}`;
  return `T ${n(values.temperature)} · RP ${n(values.rep_pen)} · P ${n(values.top_p)} · K ${n(values.top_k)} · Min-P ${minP} · ${dry} · ${n(values.max_tokens)} Tok.`;
}

export function publicationEvidence(id: StartPresetId, language: string): string {
  return pickEnglish(ADVANCED_SAMPLING_STRINGS, language).evidence[PRESET_PUBLICATION_STATUS[id]];
}
