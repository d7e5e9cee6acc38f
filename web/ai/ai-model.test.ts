import { signal } from "@preact/signals";
import { afterEach, describe, expect, it } from "vitest";
import { useTransport } from "../shell/bridge";
import { createFakeTransport } from "../shell/fake-transport";
import { createAiModel, type AiModel } from "./ai-model";
import { normalizeChatTemplateProfiles } from "./chat-templates";
import { DEFAULT_HARDWARE_PROFILE } from "./hardware-profile";
import { defaultAiParams } from "./sampling-params";

let model: AiModel;
afterEach(() => {
  model.dispose();
});

function create(isImageGenerating = signal(false)) {
  model = createAiModel({
    settings: {
      aiParams: signal(defaultAiParams()),
      chatTemplateProfiles: signal(normalizeChatTemplateProfiles(undefined)),
      hardwareProfile: signal({ ...DEFAULT_HARDWARE_PROFILE }),
    },
    language: signal("en"),
    stateLoaded: signal(true),
    chats: { openChat: signal(null), findChat: () => null, updateChat: () => false },
    imageJob: {
      isImageGenerating,
      imageCancelling: signal(false),
      cancelImageJob: () => undefined,
    },
    theater: { theaterTurnRunning: signal(false), stopTheater: () => undefined },
    dialogs: {
      chooseFile: () => Promise.resolve("C:\\a.json"),
      showMessage: () => Promise.resolve(),
    },
    openHelp: () => undefined,
  });
  return model;
}

describe("the wired AI control", () => {
  it("reads a started model's metadata and checks adapter files through the native side", async () => {
    const transport = createFakeTransport({
      read_gguf_metadata: () => ({ architecture: "gemma2", name: "gemma-2-9b-it" }),
      validate_chat_adapter_file: (args) => `\\\\?\\${String(args.adapterPath)}`,
    });
    useTransport(transport);
    const { loadedModel, templates } = create();
    await loadedModel.applyLoadedModel("C:\\m\\model.gguf", true);
    expect(loadedModel.detectedModelFamily.value).toMatchObject({
      catalogId: "gemma",
      source: "metadata",
    });
    await expect(templates.pickChatAdapterFile()).resolves.toEqual({
      mode: "manual",
      adapterPath: "\\\\?\\C:\\a.json",
    });
    expect(transport.calls).toEqual([
      { name: "read_gguf_metadata", args: { modelPath: "C:\\m\\model.gguf" } },
      { name: "validate_chat_adapter_file", args: { adapterPath: "C:\\a.json" } },
    ]);
  });

  it("keeps a streamed reply, an AI task and a picture job apart", () => {
    const isImageGenerating = signal(false);
    const { session, slot, koboldStatus, aiActivityKind } = create(isImageGenerating);
    koboldStatus.value = "ready";
    session.isGenerating.value = true;
    expect(slot.beginAiTask()).toBe(false);
    expect(aiActivityKind.value).toBe("chat-generation");
    session.isGenerating.value = false;
    isImageGenerating.value = true;
    expect(slot.beginAiTask()).toBe(false);
    expect(aiActivityKind.value).toBe("image-generation");
    isImageGenerating.value = false;
    expect(slot.beginAiTask()).toBe(true);
    expect(model.games.isAiBusy.value).toBe(true);
    slot.endAiTask();
    expect(aiActivityKind.value).toBe("");
  });

  it("builds launch options from the hardware profile as it stands", () => {
    const { hardwareProfile, launchOptions } = create();
    hardwareProfile.value = { ...hardwareProfile.value, threadMode: "manual", threads: 8 };
    expect(launchOptions({ mode: "auto", adapterPath: "" })).toMatchObject({
      backend: "auto",
      threads: 8,
    });
  });
});
