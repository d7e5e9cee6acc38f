// The texts that describe a parameter set and a preset's published values, for the AI settings'
// preset cards: they load with those settings, not with the first screen.
import { pickEnglish } from "../shell/languages";
import { ADVANCED_SAMPLING_STRINGS } from "./advanced-sampling-strings";
import type { SamplingValues } from "./sampling-params";
import { PRESET_PUBLICATION_STATUS, type StartPresetId } from "./start-presets";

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
