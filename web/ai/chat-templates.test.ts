import { describe, expect, it } from "vitest";
import {
  chatNeedsEotStop,
  modelFileKey,
  normalizeChatTemplate,
  normalizeChatTemplateProfiles,
  resolveChatTemplate,
  runningTemplateDiffers,
  setChatTemplateProfile,
} from "./chat-templates";
import { START_PRESET_IDS } from "./start-presets";

const AUTO = { mode: "auto", adapterPath: "" };

describe("one template choice", () => {
  it.each([
    [{ mode: "JINJA" }, AUTO],
    [
      { mode: "jinja", adapterPath: "C:\\a.json" },
      { mode: "jinja", adapterPath: "" },
    ],
    [
      { mode: "manual", adapterPath: `  ${"p".repeat(5000)}  ` },
      { mode: "manual", adapterPath: "p".repeat(4096) },
    ],
    [
      { mode: "manual", adapterPath: 3 },
      { mode: "manual", adapterPath: "" },
    ],
    [{ mode: "auto", adapterPath: "x" }, AUTO],
    ["manual", AUTO],
    [null, AUTO],
  ])("%j reads as %j", (stored, expected) => {
    expect(normalizeChatTemplate(stored)).toEqual(expected);
  });

  it.each([
    ["C:\\Models\\Magnum.GGUF", "c:/models/magnum.gguf"],
    [" D:\\LLM\\Qwen.gguf ", "d:/llm/qwen.gguf"],
    ["notes.txt", ""],
    ["model.gguf.bak", ""],
    [42, ""],
  ])("keys the model file %j as %j", (path, key) => {
    expect(modelFileKey(path)).toBe(key);
  });
});

describe("the stored profiles", () => {
  it("holds one choice per preset and drops invalid model entries; a later spelling wins", () => {
    const profiles = normalizeChatTemplateProfiles({
      presets: { roleplay: { mode: "jinja" }, unknownPreset: { mode: "jinja" } },
      models: {
        "D:\\LLM\\Qwen.gguf ": { mode: "jinja" },
        "notes.txt": { mode: "jinja" },
        "C:\\a.gguf": { mode: "jinja" },
        "c:/A.GGUF": { mode: "manual", adapterPath: "C:\\chatml.json" },
      },
    });
    expect(Object.keys(profiles.presets)).toEqual(START_PRESET_IDS);
    expect(profiles.presets.roleplay).toEqual({ mode: "jinja", adapterPath: "" });
    expect(profiles.presets.gemma).toEqual(AUTO);
    expect(profiles.models).toEqual({
      "d:/llm/qwen.gguf": { mode: "jinja", adapterPath: "" },
      "c:/a.gguf": { mode: "manual", adapterPath: "C:\\chatml.json" },
    });
  });

  it.each([[undefined], [[]], [{ presets: [], models: "x" }]])(
    "starts from auto everywhere for %j",
    (stored) => {
      const profiles = normalizeChatTemplateProfiles(stored);
      expect(Object.values(profiles.presets).every((choice) => choice.mode === "auto")).toBe(true);
      expect(profiles.models).toEqual({});
    },
  );

  it("prefers the loaded file's own choice, else its preset's, else roleplay's", () => {
    const profiles = normalizeChatTemplateProfiles({
      presets: { roleplay: { mode: "jinja" }, gemma: { mode: "manual", adapterPath: "g.json" } },
      models: { "C:\\m\\x.gguf": { mode: "auto" } },
    });
    expect(resolveChatTemplate(profiles, "c:/M/X.gguf", "gemma")).toEqual(AUTO);
    expect(resolveChatTemplate(profiles, "c:/m/y.gguf", "gemma")).toEqual({
      mode: "manual",
      adapterPath: "g.json",
    });
    expect(resolveChatTemplate(profiles, "", "roleplay").mode).toBe("jinja");
    expect(resolveChatTemplate(profiles, "", "unknown")).toEqual(AUTO);
  });
});

describe("changing one scope", () => {
  it("stores a preset's or a model file's choice without changing the input", () => {
    const before = normalizeChatTemplateProfiles(undefined);
    const after = setChatTemplateProfile(before, "model:C:\\Models\\X.gguf", { mode: "jinja" });
    expect(after.models["c:/models/x.gguf"]).toEqual({ mode: "jinja", adapterPath: "" });
    expect(before.models).toEqual({});
    expect(
      setChatTemplateProfile(after, "preset:stheno", { mode: "jinja" }).presets.stheno?.mode,
    ).toBe("jinja");
  });

  it.each([
    ["preset:unknownPreset", "Unbekanntes Modellprofil."],
    ["model:C:\\x.bin", "Kein gültiges GGUF-Modell ausgewählt."],
    ["file:x", "Ungültiger Template-Konfigurationsbereich."],
  ])("refuses the scope %s", (scope, message) => {
    expect(() => setChatTemplateProfile(undefined, scope, AUTO)).toThrow(message);
  });
});

describe("the running server's template", () => {
  it.each([
    [
      "another choice for the same file",
      "c:/models/X.GGUF",
      { mode: "jinja", adapterPath: "" },
      true,
    ],
    ["the same choice", "c:/models/x.gguf", { mode: "auto", adapterPath: "" }, false],
    ["another adapter", "c:/models/x.gguf", { mode: "auto", adapterPath: "b.json" }, true],
    ["another file", "c:/models/y.gguf", { mode: "jinja", adapterPath: "" }, false],
  ] as const)("asks for a restart after %s: %s", (_, modelPath, current, differs) => {
    const running = { mode: "auto", adapterPath: "" } as const;
    expect(runningTemplateDiffers(current, running, modelPath, "C:\\Models\\x.gguf")).toBe(differs);
  });

  it("asks nothing without a record of the start", () => {
    expect(runningTemplateDiffers({ mode: "jinja", adapterPath: "" }, null, "a.gguf", "")).toBe(
      false,
    );
  });

  it.each([
    [null, true],
    [{ mode: "auto", adapterPath: "" }, true],
    [{ mode: "jinja", adapterPath: "" }, false],
    [{ mode: "manual", adapterPath: "a.json" }, false],
  ] as const)(
    "stops chat replies at <|eot_id|> with a running template %j: %s",
    (running, needed) => {
      expect(chatNeedsEotStop(running)).toBe(needed);
    },
  );
});
