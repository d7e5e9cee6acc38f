import { computed, signal } from "@preact/signals";
import { describe, expect, it } from "vitest";
import type { KoboldStatus } from "./ai-activity";
import { detectModelFamily, type ModelFamily } from "./model-family";
import { presetById } from "./preset-rules";
import { createSamplingModel, type ChatAiSettings } from "./sampling-model";
import { defaultAiParams } from "./sampling-params";

function chat(id: string, change: Partial<ChatAiSettings> = {}): ChatAiSettings {
  return {
    id,
    aiParams: defaultAiParams(),
    aiProfileMode: "automatic",
    aiProfileModelKey: "",
    ...change,
  };
}

function setUp(chats: ChatAiSettings[], options: { status?: KoboldStatus; model?: string } = {}) {
  const stored = signal(chats);
  const openChatId = signal(chats[0]?.id ?? "");
  const openChat = computed(
    () => stored.value.find((record) => record.id === openChatId.value) ?? null,
  );
  const koboldStatus = signal<KoboldStatus>(options.status ?? "ready");
  const loadedModelName = signal(options.model ?? "magnum-v4-12b.gguf");
  const detectedModelFamily = computed<ModelFamily>(() => detectModelFamily(loadedModelName.value));
  const aiConfigOpen = signal(false);
  const model = createSamplingModel({
    aiParams: signal(defaultAiParams()),
    chats: {
      openChat,
      findChat: (id) => stored.peek().find((record) => record.id === id) ?? null,
      updateChat: (id, change) => {
        const copy = structuredClone(stored.peek().find((record) => record.id === id));
        if (!copy) return false;
        change(copy);
        stored.value = stored.peek().map((record) => (record.id === id ? copy : record));
        return true;
      },
    },
    stateLoaded: signal(true),
    koboldStatus,
    aiConfigOpen,
    detectedModelFamily,
    loadedModelName,
  });
  const storedChat = (id: string) => stored.value.find((record) => record.id === id)!;
  return { model, stored, storedChat, openChatId, koboldStatus, loadedModelName, aiConfigOpen };
}

describe("the automatic profile", () => {
  it("gives an automatic chat its family's preset and keeps its context window", () => {
    const { model, storedChat } = setUp([
      chat("a", { aiParams: { ...defaultAiParams(), context_tokens: 32_768 } }),
    ]);
    expect(storedChat("a").aiParams).toMatchObject({
      ...presetById("magnum").values,
      context_tokens: 32_768,
    });
    expect(storedChat("a").aiProfileModelKey).toBe("magnum-12b|magnum|magnum-v4-12b.gguf");
    expect(model.aiParams.value).toEqual(storedChat("a").aiParams);
    expect(model.activePresetId.value).toBe("magnum");
    model.dispose();
  });

  it("re-applies when another file of the family loads, resetting adjusted values", () => {
    const earlier = chat("a", {
      aiParams: { ...presetById("magnum").values, temperature: 1.4, context_tokens: 8_192 },
      aiProfileModelKey: "magnum-12b|magnum|magnum-v4-12b.gguf",
    });
    const { storedChat, koboldStatus, model } = setUp([earlier], {
      status: "stopped",
      model: "magnum-v4-12b-Q6_K.gguf",
    });
    expect(storedChat("a").aiParams.temperature).toBe(1.4);
    koboldStatus.value = "ready";
    expect(storedChat("a").aiParams.temperature).toBe(0.85);
    expect(storedChat("a").aiProfileModelKey).toBe("magnum-12b|magnum|magnum-v4-12b-q6_k.gguf");
    model.dispose();
  });

  it.each([
    ["the server is not ready", chat("a"), { status: "loading" as const }],
    ["the chat is manual", chat("a", { aiProfileMode: "manual" }), {}],
    ["the family has no preset", chat("a"), { model: "Kein Modell" }],
  ])("changes nothing while %s", (_, record, options) => {
    const { storedChat, model } = setUp([record], options);
    expect(storedChat("a").aiParams).toEqual(defaultAiParams());
    expect(storedChat("a").aiProfileModelKey).toBe("");
    model.dispose();
  });
});

describe("the cell of the open chat", () => {
  it("loads another chat's values when it opens, unless the AI configuration is open", () => {
    const manual = chat("b", {
      aiProfileMode: "manual",
      aiParams: { ...defaultAiParams(), top_k: 5 },
    });
    const { model, openChatId, aiConfigOpen } = setUp([chat("a"), manual], { status: "stopped" });
    aiConfigOpen.value = true;
    openChatId.value = "b";
    expect(model.paramsChatId.value).toBe("a");
    aiConfigOpen.value = false;
    expect(model.paramsChatId.value).toBe("b");
    expect(model.aiParams.value.top_k).toBe(5);
    expect(model.aiProfileModeDraft.value).toBe("manual");
    model.dispose();
  });

  it("makes a chosen card a manual choice and turns automatic back on with the family's preset", () => {
    const { model } = setUp([chat("a", { aiProfileMode: "manual" })]);
    model.choosePreset("gemma");
    expect(model.aiProfileModeDraft.value).toBe("manual");
    expect(model.activePresetId.value).toBe("gemma");
    model.enableAutomaticProfile();
    expect(model.aiProfileModeDraft.value).toBe("automatic");
    expect(model.activePresetId.value).toBe("magnum");
    model.markParamsManual();
    expect(model.aiProfileModeDraft.value).toBe("manual");
    model.dispose();
  });
});
