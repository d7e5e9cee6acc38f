// The start presets, one per known model family, in the order of their cards and of matching:
// where rows carry the same values, matching reports the earlier one.
import { ADVANCED_SAMPLING_DEFAULTS, type SamplingValues } from "./sampling-params";

export type PresetBasis = "zanto" | "vendor";

export type PublicationStatus = "published" | "partial" | "recommended-no-values" | "not-published";

type NamedValues = Pick<
  SamplingValues,
  "temperature" | "rep_pen" | "top_p" | "top_k" | "max_tokens"
> &
  Partial<SamplingValues>;

function preset<const Id extends string>(
  id: Id,
  icon: string,
  basis: PresetBasis,
  values: NamedValues,
) {
  // Min-P and DRY stay off unless the preset names them.
  return { id, icon, basis, values: { ...ADVANCED_SAMPLING_DEFAULTS, ...values } };
}

export const START_PRESETS = [
  preset("roleplay", "🎭", "zanto", {
    temperature: 0.8,
    rep_pen: 1.1,
    top_p: 0.9,
    top_k: 40,
    max_tokens: 500,
  }),
  preset("nymphaea", "🪷", "vendor", {
    temperature: 0.8,
    rep_pen: 1,
    top_p: 1,
    top_k: 0,
    min_p: 0.05,
    dry_multiplier: 0.8,
    dry_base: 1.75,
    dry_allowed_length: 2,
    dry_penalty_last_n: 1_024,
    max_tokens: 600,
  }),
  preset("darkPlanet", "🪐", "vendor", {
    temperature: 1.5,
    rep_pen: 1.02,
    top_p: 0.95,
    top_k: 40,
    min_p: 0.05,
    max_tokens: 800,
  }),
  preset("qwen25", "🐉", "vendor", {
    temperature: 0.7,
    rep_pen: 1.05,
    top_p: 0.8,
    top_k: 20,
    max_tokens: 600,
  }),
  preset("qwen3Thinking", "🧠", "vendor", {
    temperature: 0.6,
    rep_pen: 1,
    top_p: 0.95,
    top_k: 20,
    max_tokens: 2_000,
  }),
  preset("qwen35Thinking", "✨", "vendor", {
    temperature: 1,
    rep_pen: 1,
    top_p: 0.95,
    top_k: 20,
    max_tokens: 2_000,
  }),
  preset("qwen36Thinking", "⚡", "vendor", {
    temperature: 1,
    rep_pen: 1,
    top_p: 0.95,
    top_k: 20,
    max_tokens: 2_000,
  }),
  preset("magnum", "🔥", "zanto", {
    temperature: 0.85,
    rep_pen: 1.12,
    top_p: 0.92,
    top_k: 35,
    max_tokens: 600,
  }),
  preset("rocinante", "🐴", "zanto", {
    temperature: 0.9,
    rep_pen: 1.08,
    top_p: 0.92,
    top_k: 40,
    max_tokens: 600,
  }),
  preset("stheno", "🐍", "vendor", {
    temperature: 1.17,
    rep_pen: 1.1,
    top_p: 1,
    top_k: 50,
    min_p: 0.075,
    max_tokens: 500,
  }),
  preset("llama3", "🦙", "vendor", {
    temperature: 0.6,
    rep_pen: 1,
    top_p: 0.9,
    top_k: 0,
    max_tokens: 500,
  }),
  preset("mistral", "🌪️", "zanto", {
    temperature: 0.7,
    rep_pen: 1,
    top_p: 1,
    top_k: 0,
    max_tokens: 500,
  }),
  preset("command", "🤖", "vendor", {
    temperature: 0.3,
    rep_pen: 1,
    top_p: 0.75,
    top_k: 0,
    max_tokens: 800,
  }),
  preset("gemma", "💎", "vendor", {
    temperature: 1,
    rep_pen: 1,
    top_p: 0.95,
    top_k: 64,
    max_tokens: 600,
  }),
  preset("phi", "🧩", "zanto", {
    temperature: 0.7,
    rep_pen: 1.05,
    top_p: 0.9,
    top_k: 40,
    max_tokens: 600,
  }),
  preset("deepseekR1", "🔬", "vendor", {
    temperature: 0.6,
    rep_pen: 1,
    top_p: 0.95,
    top_k: 0,
    max_tokens: 2_000,
  }),
  preset("deepseekChat", "🌊", "zanto", {
    temperature: 0.7,
    rep_pen: 1.05,
    top_p: 0.9,
    top_k: 40,
    max_tokens: 800,
  }),
  preset("yi", "🀄", "zanto", {
    temperature: 0.7,
    rep_pen: 1.05,
    top_p: 0.9,
    top_k: 40,
    max_tokens: 600,
  }),
  preset("hermes", "🪽", "zanto", {
    temperature: 0.8,
    rep_pen: 1.1,
    top_p: 0.9,
    top_k: 40,
    max_tokens: 600,
  }),
  preset("hermes3", "🪽", "vendor", {
    temperature: 0.8,
    rep_pen: 1.1,
    top_p: 1,
    top_k: 0,
    max_tokens: 750,
  }),
  preset("granite", "🪨", "zanto", {
    temperature: 0.7,
    rep_pen: 1.05,
    top_p: 0.9,
    top_k: 40,
    max_tokens: 600,
  }),
  preset("olmo2", "🔭", "zanto", {
    temperature: 0.7,
    rep_pen: 1.05,
    top_p: 0.9,
    top_k: 40,
    max_tokens: 800,
  }),
  preset("olmo3", "🧪", "vendor", {
    temperature: 0.6,
    rep_pen: 1,
    top_p: 0.95,
    top_k: 0,
    max_tokens: 2_000,
  }),
  preset("smollm2", "🧸", "vendor", {
    temperature: 0.2,
    rep_pen: 1,
    top_p: 0.9,
    top_k: 0,
    max_tokens: 500,
  }),
  preset("smollm3", "🧠", "vendor", {
    temperature: 0.6,
    rep_pen: 1,
    top_p: 0.95,
    top_k: 0,
    max_tokens: 2_000,
  }),
] as const;

export type StartPresetId = (typeof START_PRESETS)[number]["id"];

export interface StartPreset {
  id: StartPresetId;
  icon: string;
  basis: PresetBasis;
  values: SamplingValues;
}

export const START_PRESET_IDS: readonly StartPresetId[] = START_PRESETS.map((row) => row.id);

export const PRESET_PUBLICATION_STATUS: Readonly<Record<StartPresetId, PublicationStatus>> = {
  roleplay: "not-published",
  nymphaea: "published",
  darkPlanet: "partial",
  qwen25: "not-published",
  qwen3Thinking: "not-published",
  qwen35Thinking: "not-published",
  qwen36Thinking: "not-published",
  magnum: "not-published",
  rocinante: "recommended-no-values",
  stheno: "partial",
  llama3: "not-published",
  mistral: "not-published",
  command: "not-published",
  gemma: "not-published",
  phi: "not-published",
  deepseekR1: "not-published",
  deepseekChat: "not-published",
  yi: "not-published",
  hermes: "not-published",
  hermes3: "not-published",
  granite: "not-published",
  olmo2: "not-published",
  olmo3: "not-published",
  smollm2: "not-published",
  smollm3: "not-published",
};
