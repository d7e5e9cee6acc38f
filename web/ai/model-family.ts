// Which model family KoboldCpp runs, from the model's name and its GGUF metadata. The family
// picks the start preset of automatic chats and the preset scope of the chat template.
import { EMPTY_GGUF_METADATA, type GgufMetadata } from "./gguf-metadata";
import { MODEL_SERIES, type ModelSeries } from "./model-series";
import type { StartPresetId } from "./start-presets";

export type ModelFamilySource = "metadata" | "catalog" | "unknown";

export interface ModelFamily {
  /** A catalogue id, or "architecture:" and the GGUF architecture. */
  catalogId: string;
  series: string;
  baseFamily: string;
  presetId: StartPresetId | null;
  source: ModelFamilySource;
}

export const UNKNOWN_MODEL_FAMILY: Readonly<ModelFamily> = Object.freeze({
  catalogId: "",
  series: "",
  baseFamily: "",
  presetId: null,
  source: "unknown",
});

/** The "no model" names of the seven languages; "Kein Modell" is shown while none is loaded. */
const NO_MODEL_NAMES = [
  "kein modell",
  "no model",
  "aucun modèle",
  "ningún modelo",
  "nessun modello",
  "brak modelu",
  "geen model",
];

export const ARCHITECTURE_LABELS: Readonly<Record<string, string>> = {
  llama: "Llama",
  mistral: "Mistral",
  qwen2: "Qwen 2",
  qwen3: "Qwen 3",
  qwen3moe: "Qwen 3 MoE",
  qwen3next: "Qwen 3 Next",
  gemma: "Gemma",
  gemma2: "Gemma 2",
  gemma3: "Gemma 3",
  command_r: "Command R",
  "command-r": "Command R",
  phi3: "Phi 3",
  deepseek2: "DeepSeek 2",
  deepseek3: "DeepSeek 3",
  granite: "Granite",
  olmo: "OLMo",
};

/** The model name and the metadata's names, size and architecture, lower-cased. */
export function detectionText(modelName: string, metadata: GgufMetadata): string {
  const { name, basename, finetune, size_label, architecture } = metadata;
  return [modelName, name, basename, finetune, size_label, architecture]
    .filter((part) => part !== "")
    .join(" ")
    .toLowerCase();
}

export function architectureLabel(architecture: string): string {
  const trimmed = architecture.trim();
  const key = trimmed.toLowerCase();
  return Object.hasOwn(ARCHITECTURE_LABELS, key)
    ? (ARCHITECTURE_LABELS[key] as string)
    : trimmed.replace(/[_-]+/g, " ");
}

export function detectModelFamily(
  modelName: string,
  metadata: GgufMetadata = EMPTY_GGUF_METADATA,
): ModelFamily {
  const text = detectionText(modelName, metadata);
  if (text === "" || NO_MODEL_NAMES.some((noModel) => text.includes(noModel))) {
    return { ...UNKNOWN_MODEL_FAMILY };
  }
  const row = MODEL_SERIES.find((series) => series.patterns.some((pattern) => pattern.test(text)));
  if (row) {
    const source = metadata.architecture !== "" || metadata.name !== "" ? "metadata" : "catalog";
    return {
      catalogId: row.id,
      series: row.series,
      baseFamily: row.baseFamily,
      presetId: row.presetId,
      source,
    };
  }
  const arch = metadata.architecture.trim().toLowerCase();
  if (arch === "") return { ...UNKNOWN_MODEL_FAMILY };
  const label = architectureLabel(arch);
  return {
    catalogId: `architecture:${arch}`,
    series: label,
    baseFamily: label,
    presetId: architecturePreset(arch, text),
    source: "metadata",
  };
}

/** The preset of a family known only by its GGUF architecture. */
function architecturePreset(arch: string, text: string): StartPresetId | null {
  if (arch.includes("qwen2")) return "qwen25";
  if (arch.includes("qwen3")) return "qwen3Thinking";
  if (arch.includes("mistral") || arch.includes("mixtral")) return "mistral";
  if (arch.includes("gemma")) return "gemma";
  if (arch.includes("command")) return "command";
  if (arch.includes("phi")) return "phi";
  if (arch.includes("deepseek")) return /r1|reasoner/.test(text) ? "deepseekR1" : "deepseekChat";
  if (arch.includes("granite")) return "granite";
  if (arch.includes("olmo")) return /olmo[-_. ]?3/.test(text) ? "olmo3" : "olmo2";
  if (arch.includes("smollm")) return /smollm[-_. ]?3/.test(text) ? "smollm3" : "smollm2";
  if (arch.includes("llama") && /llama[-_. ]?3|\bl3[-_. ]/.test(text)) return "llama3";
  return null;
}

/** The rows of the family directory whose names, base, aliases or examples contain the query. */
export function filterModelCatalog(query: string): readonly ModelSeries[] {
  const q = query.trim().toLowerCase();
  if (q === "") return MODEL_SERIES;
  return MODEL_SERIES.filter((row) =>
    [row.series, row.baseFamily, row.aliases, row.examples].some((field) =>
      field.toLowerCase().includes(q),
    ),
  );
}
