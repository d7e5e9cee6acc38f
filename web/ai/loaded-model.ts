// The model KoboldCpp runs: its display name, the name or path it came from, the GGUF metadata
// of that file, and the family detected from them.
import { batch, computed, signal, type ReadonlySignal } from "@preact/signals";
import type { KoboldStatus } from "./ai-activity";
import { EMPTY_GGUF_METADATA, normalizeGgufMetadata, type GgufMetadata } from "./gguf-metadata";
import { detectModelFamily } from "./model-family";

export const NO_MODEL_NAME = "Kein Modell";
export const UNKNOWN_MODEL_NAME = "Unbekannt";
export const MODEL_CATALOG_QUERY_MAX_LENGTH = 500;
const METADATA_UNAVAILABLE = "GGUF metadata is unavailable; using the model catalog fallback.";

export interface LoadedModelDeps {
  koboldStatus: ReadonlySignal<KoboldStatus>;
  /** Reads a GGUF file's header through the native side; fails with its message. */
  readGgufMetadata(modelPath: string): Promise<unknown>;
  /** The server now reports another model than the one recorded before. */
  onReportedModelChanged(name: string): void;
}

export type LoadedModel = ReturnType<typeof createLoadedModel>;

function hasPathSeparator(text: string): boolean {
  return text.includes("/") || text.includes("\\");
}

/** The part after the last "/" and then after the last "\". */
export function lastPathComponent(path: string): string {
  const afterSlash = path.slice(path.lastIndexOf("/") + 1);
  return afterSlash.slice(afterSlash.lastIndexOf("\\") + 1);
}

export function createLoadedModel(deps: LoadedModelDeps) {
  const loadedModelName = signal(NO_MODEL_NAME);
  const loadedModelRef = signal("");
  const loadedModelMetadata = signal<GgufMetadata>({ ...EMPTY_GGUF_METADATA });
  const modelCatalogQuery = signal("");
  const detectedModelFamily = computed(() =>
    detectModelFamily(loadedModelName.value, loadedModelMetadata.value),
  );

  function knowsMoreThanAName(): boolean {
    const { architecture, name, basename } = loadedModelMetadata.peek();
    return hasPathSeparator(loadedModelRef.peek()) || architecture + name + basename !== "";
  }

  /**
   * Records the model the server reports (on every health poll) or that a start is about to
   * load (`forStart`). A bare name from the server never replaces what a path and its
   * metadata gave.
   */
  async function applyLoadedModel(reference: string, forStart = false): Promise<void> {
    const ref = reference.trim();
    const name = lastPathComponent(ref) || UNKNOWN_MODEL_NAME;
    if (
      !forStart &&
      !hasPathSeparator(ref) &&
      name === loadedModelName.peek() &&
      knowsMoreThanAName()
    ) {
      return;
    }
    const changed = ref !== loadedModelRef.peek();
    if (changed && deps.koboldStatus.peek() === "ready") deps.onReportedModelChanged(name);
    loadedModelName.value = name;
    if (!changed && (!forStart || loadedModelMetadata.peek().architecture !== "")) return;
    batch(() => {
      loadedModelRef.value = ref;
      loadedModelMetadata.value = { ...EMPTY_GGUF_METADATA };
    });
    if (!(forStart || hasPathSeparator(ref)) || !ref.toLowerCase().endsWith(".gguf")) return;
    try {
      const reply = await deps.readGgufMetadata(ref);
      // A later call may have replaced the reference meanwhile; its answer wins.
      if (loadedModelRef.peek() === ref) loadedModelMetadata.value = normalizeGgufMetadata(reply);
    } catch {
      console.info(METADATA_UNAVAILABLE);
    }
  }

  /** No model loaded: after a stop, a failed start or a lost server. */
  function resetLoadedModel() {
    batch(() => {
      loadedModelName.value = NO_MODEL_NAME;
      loadedModelRef.value = "";
      loadedModelMetadata.value = { ...EMPTY_GGUF_METADATA };
    });
  }

  function setModelCatalogQuery(query: string) {
    modelCatalogQuery.value = query.slice(0, MODEL_CATALOG_QUERY_MAX_LENGTH);
  }

  return {
    loadedModelName,
    loadedModelRef,
    loadedModelMetadata,
    detectedModelFamily,
    modelCatalogQuery,
    applyLoadedModel,
    resetLoadedModel,
    setModelCatalogQuery,
  };
}
