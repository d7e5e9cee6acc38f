// How KoboldCpp turns chat messages into the model's prompt format: its own guess ("auto"), the
// template inside the GGUF file ("jinja") or an adapter file ("manual"). The choice is stored
// per start preset and, optionally, per model file; a model file's own choice wins.
import { isRecord } from "./json-access";
import { START_PRESET_IDS } from "./start-presets";

export type ChatTemplateMode = "auto" | "jinja" | "manual";

export interface ChatTemplateOptions {
  mode: ChatTemplateMode;
  /** Only kept in the manual mode. */
  adapterPath: string;
}

export interface ChatTemplateProfiles {
  presets: Record<string, ChatTemplateOptions>;
  models: Record<string, ChatTemplateOptions>;
}

export const DEFAULT_CHAT_TEMPLATE: Readonly<ChatTemplateOptions> = Object.freeze({
  mode: "auto",
  adapterPath: "",
});

const ADAPTER_PATH_MAX_LENGTH = 4_096;

/** Stops the Llama 3 end-of-turn marker where KoboldCpp's own formatting may not. */
export const EOT_STOP_STRING = "<|eot_id|>";

export const UNKNOWN_PRESET_SCOPE = "Unbekanntes Modellprofil.";
export const INVALID_MODEL_SCOPE = "Kein gültiges GGUF-Modell ausgewählt.";
export const INVALID_SCOPE = "Ungültiger Template-Konfigurationsbereich.";

export function normalizeChatTemplate(value: unknown): ChatTemplateOptions {
  const mode = isRecord(value) ? value.mode : undefined;
  if (mode === "jinja") return { mode: "jinja", adapterPath: "" };
  if (mode === "manual") {
    const path = isRecord(value) ? value.adapterPath : undefined;
    return {
      mode: "manual",
      adapterPath: typeof path === "string" ? path.trim().slice(0, ADAPTER_PATH_MAX_LENGTH) : "",
    };
  }
  return { ...DEFAULT_CHAT_TEMPLATE };
}

/**
 * The key under which a model file's choice is stored: the path with "/" separators,
 * lower-cased, so both spellings of one Windows path meet. Empty (no valid key) unless the
 * path names a ".gguf" file.
 */
export function modelFileKey(path: unknown): string {
  if (typeof path !== "string") return "";
  const trimmed = path.trim();
  if (!trimmed.toLowerCase().endsWith(".gguf")) return "";
  return trimmed.replaceAll("\\", "/").toLocaleLowerCase("en");
}

function ownObject(value: unknown, key: string): Record<string, unknown> {
  const part = isRecord(value) && Object.hasOwn(value, key) ? value[key] : undefined;
  return isRecord(part) ? part : {};
}

/** One choice for every preset id, one for each valid model-file key; never fails. */
export function normalizeChatTemplateProfiles(
  value: unknown,
  presetIds: readonly string[] = START_PRESET_IDS,
): ChatTemplateProfiles {
  const storedPresets = ownObject(value, "presets");
  const storedModels = ownObject(value, "models");
  const presets: Record<string, ChatTemplateOptions> = {};
  for (const id of presetIds) {
    presets[id] = normalizeChatTemplate(
      Object.hasOwn(storedPresets, id) ? storedPresets[id] : undefined,
    );
  }
  const models: Record<string, ChatTemplateOptions> = {};
  for (const [path, template] of Object.entries(storedModels)) {
    const key = modelFileKey(path);
    if (key !== "") models[key] = normalizeChatTemplate(template);
  }
  return { presets, models };
}

/** The model file's own choice when it has one, else its preset's, else "auto". */
export function resolveChatTemplate(
  profiles: ChatTemplateProfiles,
  modelPath: string,
  presetId: string | null,
): ChatTemplateOptions {
  const key = modelFileKey(modelPath);
  if (key !== "" && Object.hasOwn(profiles.models, key)) {
    return normalizeChatTemplate(profiles.models[key]);
  }
  const preset =
    presetId !== null && Object.hasOwn(profiles.presets, presetId)
      ? profiles.presets[presetId]
      : undefined;
  return normalizeChatTemplate(preset);
}

/**
 * New profiles with one scope's choice replaced. The scope is "preset:{id}" or
 * "model:{path}"; anything else, an unknown preset or a path that is no GGUF file fails with
 * the German message of the settings dialog.
 */
export function setChatTemplateProfile(
  profiles: unknown,
  scopeKey: string,
  template: unknown,
  presetIds: readonly string[] = START_PRESET_IDS,
): ChatTemplateProfiles {
  const next = normalizeChatTemplateProfiles(profiles, presetIds);
  if (scopeKey.startsWith("preset:")) {
    const id = scopeKey.slice("preset:".length);
    if (!presetIds.includes(id)) throw new Error(UNKNOWN_PRESET_SCOPE);
    next.presets[id] = normalizeChatTemplate(template);
    return next;
  }
  if (scopeKey.startsWith("model:")) {
    const key = modelFileKey(scopeKey.slice("model:".length));
    if (key === "") throw new Error(INVALID_MODEL_SCOPE);
    next.models[key] = normalizeChatTemplate(template);
    return next;
  }
  throw new Error(INVALID_SCOPE);
}

/** The running server was started with another template for this same model file. */
export function runningTemplateDiffers(
  current: ChatTemplateOptions,
  running: ChatTemplateOptions | null,
  modelPath: string,
  runningModelPath: string,
): boolean {
  if (running === null || modelFileKey(modelPath) !== modelFileKey(runningModelPath)) return false;
  return current.mode !== running.mode || current.adapterPath !== running.adapterPath;
}

/**
 * Chat replies stop at the Llama 3 end-of-turn marker unless this application started the
 * server with the GGUF template or an adapter, which end turns themselves.
 */
export function chatNeedsEotStop(running: ChatTemplateOptions | null): boolean {
  return running === null || (running.mode !== "jinja" && running.mode !== "manual");
}
