import { describe, expect, it } from "vitest";
import { EMPTY_GGUF_METADATA, normalizeGgufMetadata } from "./gguf-metadata";
import { architectureLabel, detectModelFamily, filterModelCatalog } from "./model-family";
import { familySourceText, modelFamilyLabel } from "./model-family-labels";
import { MODEL_SERIES } from "./model-series";

function metadata(fields: Partial<typeof EMPTY_GGUF_METADATA>) {
  return { ...EMPTY_GGUF_METADATA, ...fields };
}

describe("detecting the family from the name", () => {
  it.each([
    ["magnum-v4-12b-Q4_K_M.gguf", "magnum-12b", "magnum"],
    ["Lumimaid-Magnum-v4-12B", "lumimaid-magnum-12b", "magnum"],
    ["Rocinante-XL-16B-v1a", "rocinante-xl", "rocinante"],
    ["Rocinante-12B-v1.1", "rocinante", "rocinante"],
    ["EVA-Qwen2.5-32B-v0.2", "eva-qwen25", "qwen25"],
    ["Qwen3.5-9B", "qwen35", "qwen35Thinking"],
    ["Qwen3-30B-A3B", "qwen3", "qwen3Thinking"],
    ["qwen3.6-35b", "qwen36", "qwen36Thinking"],
    ["Qwen2-7B", "qwen25", "qwen25"],
    ["magnum-v4-72b", "magnum-72b", "magnum"],
    ["Ministral-3-8B-Nymphaea-RP", "nymphaea", "nymphaea"],
    ["L3-8B-Stheno-v3.2-Q4_K_M.gguf", "stheno", "stheno"],
    ["Hermes-3-Llama-3.1-8B", "hermes3", "hermes3"],
    ["DeepSeek-R1-Distill-Qwen-14B", "deepseek-r1", "deepseekR1"],
    ["Mistral-Nemo-Instruct-2407", "mistral-nemo", "mistral"],
    ["gemma-2-27b-it", "gemma", "gemma"],
    ["Yi-1.5-34B-Chat", "yi", "yi"],
    ["Olmo-3-7B-Instruct", "olmo3", "olmo3"],
    ["SmolLM2-1.7B-Instruct", "smollm2", "smollm2"],
  ])("%s is %s with preset %s", (name, catalogId, presetId) => {
    expect(detectModelFamily(name)).toMatchObject({ catalogId, presetId, source: "catalog" });
  });

  it('matches no Magnum row for "Magnum_v4": "_" is part of the word', () => {
    expect(detectModelFamily("Magnum_v4").source).toBe("unknown");
  });

  it.each(["Kein Modell", "No model", "aucun modèle loaded"])(
    "gives the unknown family for %j, whatever metadata is left",
    (name) => {
      const family = detectModelFamily(name, metadata({ architecture: "llama", name: "Llama-3" }));
      expect(family).toEqual({
        catalogId: "",
        series: "",
        baseFamily: "",
        presetId: null,
        source: "unknown",
      });
    },
  );
});

describe("detecting the family from GGUF metadata", () => {
  it("knows nothing without a name and metadata", () => {
    expect(detectModelFamily("").source).toBe("unknown");
  });

  it("falls back to the architecture when no row matches", () => {
    expect(
      detectModelFamily("mymodel.gguf", metadata({ architecture: "llama", name: "MyModel" })),
    ).toEqual({
      catalogId: "architecture:llama",
      series: "Llama",
      baseFamily: "Llama",
      presetId: null,
      source: "metadata",
    });
  });

  it("matches a row through the metadata's name", () => {
    const family = detectModelFamily(
      "mymodel.gguf",
      metadata({ architecture: "llama", name: "Meta-llama-3-8B" }),
    );
    expect(family).toMatchObject({ catalogId: "llama3", source: "metadata" });
  });

  it.each([
    ["olmo2", "", "architecture:olmo2", "olmo2", "olmo2"],
    ["deepseek2", "", "deepseek", "DeepSeek Chat / V2 / V3", "deepseekChat"],
    ["qwen3moe", "", "qwen3", "Qwen 3", "qwen3Thinking"],
    ["qwen2", "", "qwen25", "Qwen 2 / 2.5", "qwen25"],
    ["gemma3", "", "gemma", "Gemma", "gemma"],
    ["phi3", "", "phi", "Phi", "phi"],
    ["command-r", "", "command-r", "Command R", "command"],
    ["falcon_h1", "", "architecture:falcon_h1", "falcon h1", null],
    ["mixtral", "", "mixtral", "Mixtral", "mistral"],
    ["exaone", "r1", "architecture:exaone", "exaone", null],
  ])("architecture %s (name %j) gives %s", (architecture, name, catalogId, series, presetId) => {
    expect(detectModelFamily("x.gguf", metadata({ architecture, name }))).toMatchObject({
      catalogId,
      series,
      presetId,
      source: "metadata",
    });
  });

  it.each([
    ["Command_R", "Command R"],
    ["qwen3next", "Qwen 3 Next"],
    [" my--new__arch ", "my new arch"],
    ["", ""],
  ])("labels the architecture %j as %j", (architecture, label) => {
    expect(architectureLabel(architecture)).toBe(label);
  });

  it("normalises metadata from the native side", () => {
    expect(
      normalizeGgufMetadata({
        architecture: " llama ",
        name: 5,
        finetune: "x".repeat(1200),
        chat_template_present: "true",
      }),
    ).toEqual({
      architecture: "llama",
      name: "",
      basename: "",
      finetune: "x".repeat(1000),
      size_label: "",
      chat_template_present: false,
    });
  });
});

describe("the family directory", () => {
  it("lists all 43 rows for an empty search", () => {
    expect(filterModelCatalog("  ")).toHaveLength(43);
    expect(MODEL_SERIES.map((row) => row.id)).toHaveLength(
      new Set(MODEL_SERIES.map((row) => row.id)).size,
    );
  });

  it("searches names, bases, aliases and examples in table order", () => {
    expect(filterModelCatalog(" NEMO ").map((row) => row.id)).toEqual([
      "rocinante-xl",
      "rocinante",
      "lumimaid-magnum-12b",
      "magnum-12b",
      "valkyrie",
      "mistral-nemo",
    ]);
    expect(filterModelCatalog("no such model")).toEqual([]);
  });
});

describe("family texts", () => {
  it.each([
    ["magnum-v4-12b", "en", "Magnum 12B · Mistral Nemo"],
    ["Qwen3-8B", "de", "Qwen 3"],
    ["Kein Modell", "de", "Nicht erkannt"],
    ["Kein Modell", "pl", "Nie rozpoznano"],
  ])("%s in %s reads %s", (name, language, label) => {
    expect(modelFamilyLabel(detectModelFamily(name), language)).toBe(label);
  });

  it("names the source of a family", () => {
    expect(familySourceText(detectModelFamily("Qwen3-8B"), "en")).toBe(
      "Model catalog from the name",
    );
    expect(familySourceText(detectModelFamily("Kein Modell"), "en")).toBe("Not recognized");
  });
});
