import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { KoboldStatus } from "./ai-activity";
import { createChatTemplateState } from "./chat-template-state";
import { normalizeChatTemplateProfiles } from "./chat-templates";
import { createLoadedModel } from "./loaded-model";

const QWEN = { architecture: "qwen2", name: "Qwen2.5 7B Instruct", basename: "Qwen2.5" };

function setUp(readGgufMetadata: (path: string) => Promise<unknown>) {
  const koboldStatus = signal<KoboldStatus>("loading");
  const model = createLoadedModel({
    koboldStatus,
    readGgufMetadata,
    onReportedModelChanged: (name) => {
      templates.forgetIfOtherModel(name);
    },
  });
  const templates = createChatTemplateState({
    chatTemplateProfiles: signal(normalizeChatTemplateProfiles(undefined)),
    koboldStatus,
    loadedModelRef: model.loadedModelRef,
    detectedModelFamily: model.detectedModelFamily,
    language: signal("de"),
    dialogs: { chooseFile: () => Promise.resolve(null), showMessage: () => Promise.resolve() },
    validateChatAdapterFile: (path) => Promise.resolve(path),
  });
  /** What a successful start of this application records. */
  const started = (path: string) => {
    templates.runningChatTemplate.value = { mode: "jinja", adapterPath: "" };
    templates.runningModelPath.value = path;
    templates.runningTemplateFlags.value = ["--jinja"];
    koboldStatus.value = "ready";
  };
  return { model, templates, started };
}

afterEach(() => {
  vi.restoreAllMocks();
});

describe("the loaded model", () => {
  it("reads the metadata of the file a start loads, and keeps it against the server's bare name", async () => {
    const read = vi.fn(() => Promise.resolve(QWEN));
    const { model, started } = setUp(read);
    await model.applyLoadedModel("C:\\models\\Qwen2.5-7B.GGUF", true);
    started("C:\\models\\Qwen2.5-7B.GGUF");
    await model.applyLoadedModel("Qwen2.5-7B.GGUF");
    expect(read).toHaveBeenCalledOnce();
    expect(read).toHaveBeenCalledWith("C:\\models\\Qwen2.5-7B.GGUF");
    expect(model.loadedModelName.value).toBe("Qwen2.5-7B.GGUF");
    expect(model.loadedModelRef.value).toBe("C:\\models\\Qwen2.5-7B.GGUF");
    expect(model.detectedModelFamily.value).toMatchObject({
      catalogId: "qwen25",
      source: "metadata",
    });
  });

  it("takes another model reported by the server and forgets the running template", async () => {
    const read = vi.fn(() => Promise.resolve(QWEN));
    const { model, templates, started } = setUp(read);
    await model.applyLoadedModel("C:\\models\\mymodel.gguf", true);
    started("C:\\models\\mymodel.gguf");
    await model.applyLoadedModel("koboldcpp/mymodel");
    expect(model.loadedModelName.value).toBe("mymodel");
    expect(model.loadedModelRef.value).toBe("koboldcpp/mymodel");
    expect(model.loadedModelMetadata.value.architecture).toBe("");
    expect(read).toHaveBeenCalledOnce();
    expect(templates.runningChatTemplate.value).toBeNull();
    expect(templates.runningModelPath.value).toBe("");
    expect(templates.runningTemplateFlags.value).toEqual([]);
  });

  it("keeps the running template while the server reports the started file", async () => {
    const { model, templates, started } = setUp(() => Promise.resolve(QWEN));
    started("/models/a.gguf");
    await model.applyLoadedModel("koboldcpp/a.gguf");
    expect(templates.runningChatTemplate.value).not.toBeNull();
  });

  it('names a model without a reported name "Unbekannt"', async () => {
    const { model, templates, started } = setUp(() => Promise.resolve(QWEN));
    await model.applyLoadedModel("/models/a.gguf", true);
    started("/models/a.gguf");
    await model.applyLoadedModel("");
    expect(model.loadedModelName.value).toBe("Unbekannt");
    expect(model.loadedModelRef.value).toBe("");
    expect(model.loadedModelMetadata.value.architecture).toBe("");
    expect(templates.runningChatTemplate.value).toBeNull();
  });

  it("drops the metadata of a file that is no longer the current one", async () => {
    let answerFirst: (value: unknown) => void = () => undefined;
    const read = vi
      .fn<(path: string) => Promise<unknown>>()
      .mockImplementationOnce(
        () =>
          new Promise((resolve) => {
            answerFirst = resolve;
          }),
      )
      .mockResolvedValueOnce({ architecture: "gemma2", name: "gemma-2-9b" });
    const { model } = setUp(read);
    const first = model.applyLoadedModel("/m/qwen.gguf", true);
    await model.applyLoadedModel("/m/gemma.gguf", true);
    answerFirst(QWEN);
    await first;
    expect(model.loadedModelMetadata.value.architecture).toBe("gemma2");
  });

  it("works on the name alone when the metadata cannot be read", async () => {
    const info = vi.spyOn(console, "info").mockImplementation(() => undefined);
    const { model } = setUp(() => Promise.reject(new Error("Die Datei ist keine GGUF-Datei.")));
    await model.applyLoadedModel("/m/magnum-v4-12b.gguf", true);
    expect(info).toHaveBeenCalledWith(
      "GGUF metadata is unavailable; using the model catalog fallback.",
    );
    expect(model.detectedModelFamily.value).toMatchObject({
      catalogId: "magnum-12b",
      source: "catalog",
    });
  });

  it("empties everything when no model is loaded", async () => {
    const { model } = setUp(() => Promise.resolve(QWEN));
    await model.applyLoadedModel("/m/qwen.gguf", true);
    model.resetLoadedModel();
    expect(model.loadedModelName.value).toBe("Kein Modell");
    expect(model.detectedModelFamily.value.source).toBe("unknown");
  });
});
