import { signal } from "@preact/signals";
import { describe, expect, it, vi } from "vitest";
import type { KoboldStatus } from "./ai-activity";
import { createChatTemplateState, type TemplateDialogs } from "./chat-template-state";
import { normalizeChatTemplateProfiles } from "./chat-templates";
import { detectModelFamily } from "./model-family";

function setUp(
  options: { chosen?: string | null; check?: (path: string) => Promise<string> } = {},
) {
  const koboldStatus = signal<KoboldStatus>("ready");
  const loadedModelRef = signal("c:/models/X.GGUF");
  const dialogs = {
    chooseFile: vi.fn<TemplateDialogs["chooseFile"]>(() => Promise.resolve(options.chosen ?? null)),
    showMessage: vi.fn<TemplateDialogs["showMessage"]>(() => Promise.resolve()),
  };
  const state = createChatTemplateState({
    chatTemplateProfiles: signal(normalizeChatTemplateProfiles(undefined)),
    koboldStatus,
    loadedModelRef,
    detectedModelFamily: signal(detectModelFamily("x")),
    language: signal("en"),
    dialogs,
    validateChatAdapterFile: options.check ?? ((path) => Promise.resolve(path)),
  });
  return { state, koboldStatus, dialogs };
}

describe("whether a restart is needed", () => {
  it("follows a changed choice for the running model file while the server is ready", () => {
    const { state, koboldStatus } = setUp();
    state.runningChatTemplate.value = { mode: "auto", adapterPath: "" };
    state.runningModelPath.value = "C:\\Models\\x.gguf";
    expect(state.templateRestartNeeded.value).toBe(false);
    state.chatTemplateProfiles.value = normalizeChatTemplateProfiles({
      presets: { roleplay: { mode: "jinja" } },
    });
    expect(state.templateRestartNeeded.value).toBe(true);
    koboldStatus.value = "stopping";
    expect(state.templateRestartNeeded.value).toBe(false);
  });

  it("is needed after a change while an external server runs", () => {
    const { state } = setUp();
    state.externalTemplateChanged.value = true;
    expect(state.templateRestartNeeded.value).toBe(true);
    expect(state.chatStopNeedsEot.value).toBe(true);
  });
});

describe("choosing an adapter file", () => {
  it("gives the manual template for the checked path", async () => {
    const { state, dialogs } = setUp({
      chosen: "C:\\a\\chatml.json",
      check: () => Promise.resolve("\\\\?\\C:\\a\\chatml.json"),
    });
    state.templateError.value = "old";
    await expect(state.pickChatAdapterFile()).resolves.toEqual({
      mode: "manual",
      adapterPath: "\\\\?\\C:\\a\\chatml.json",
    });
    expect(state.templateError.value).toBe("");
    expect(dialogs.chooseFile).toHaveBeenCalledWith({
      title: "Choose custom JSON file",
      filterName: "Chat-Completions-Adapter (*.json)",
      extensions: ["json"],
    });
  });

  it("keeps and shows the native refusal, choosing nothing", async () => {
    const refusal = "Die Adapterdatei ist kein gültiges JSON.";
    const { state, dialogs } = setUp({
      chosen: "C:\\a.json",
      check: () => Promise.reject(new Error(refusal)),
    });
    await expect(state.pickChatAdapterFile()).resolves.toBeNull();
    expect(state.templateError.value).toBe(refusal);
    expect(dialogs.showMessage).toHaveBeenCalledWith(refusal, {
      title: "Chat template & formatting",
      kind: "error",
    });
  });

  it("does nothing when the dialog is cancelled", async () => {
    const check = vi.fn((path: string) => Promise.resolve(path));
    const { state } = setUp({ chosen: null, check });
    await expect(state.pickChatAdapterFile()).resolves.toBeNull();
    expect(check).not.toHaveBeenCalled();
  });
});
