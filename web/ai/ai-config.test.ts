import { afterEach, describe, expect, it, vi } from "vitest";
import { BASE_STRINGS_DE } from "../shell/i18n";
import { chatTemplateStrings } from "./chat-template-strings";
import { presetById } from "./preset-rules";
import { defaultAiParams } from "./sampling-params";
import {
  createAiConfigFixture,
  storedChat,
  type AiConfigFixture,
} from "./test-support/ai-config-fixture";
import { INSPECTION } from "./test-support/server-control-fixture";

let fixture: AiConfigFixture;

afterEach(() => {
  fixture.dispose();
});

describe("saving the sampling values", () => {
  it("with no chat open changes only the global values", async () => {
    fixture = createAiConfigFixture();
    const { ai, config, saves } = fixture;
    config.openAiConfig();
    ai.sampling.aiParams.value = { ...ai.sampling.aiParams.value, temperature: 1.2 };
    await expect(config.saveAiConfig()).resolves.toBe(true);
    expect(saves).toHaveLength(1);
    expect(saves[0]).toMatchObject({ aiConfigOpen: false, chats: [] });
    expect(saves[0]?.aiParams.temperature).toBe(1.2);
  });

  it("writes the open chat's values, mode and model key", async () => {
    fixture = createAiConfigFixture([storedChat("c1", { aiProfileMode: "automatic" })]);
    const { ai, config, saves } = fixture;
    fixture.loadModel("/models/magnum-v4-12b.gguf");
    config.openAiConfig();
    ai.sampling.aiParams.value = { ...ai.sampling.aiParams.value, context_tokens: 16_384 };
    await config.saveAiConfig();
    const saved = saves[0]?.chats[0];
    // The automatic mode lays the family's preset over the values and keeps the new context.
    expect(saved?.aiParams).toEqual({
      ...defaultAiParams(),
      ...presetById("magnum").values,
      context_tokens: 16_384,
    });
    expect(saved?.aiProfileMode).toBe("automatic");
    expect(saved?.aiProfileModelKey).toContain("|magnum|magnum-v4-12b.gguf");
    expect(ai.sampling.paramsChatId.value).toBe("c1");
  });

  it.each([
    { typed: { temperature: 0, max_tokens: 0, context_tokens: 0 }, saved: [0.1, 50, 2_048] },
    {
      typed: { temperature: 3, max_tokens: 5_000, context_tokens: 8_192 },
      saved: [2.5, 2_000, 8_192],
    },
  ])(
    "keeps typed values until the save brings them into range: $saved",
    async ({ typed, saved }) => {
      fixture = createAiConfigFixture([storedChat("c1")]);
      const { ai, config } = fixture;
      config.openAiConfig();
      ai.sampling.aiParams.value = { ...ai.sampling.aiParams.value, ...typed, top_k: 12.5 };
      expect(ai.sampling.aiParams.value.temperature).toBe(typed.temperature);
      await config.saveAiConfig();
      const params = fixture.stored.value[0]!.aiParams;
      expect([params.temperature, params.max_tokens, params.context_tokens]).toEqual(saved);
      expect(params.top_k).toBe(13);
    },
  );

  it.each([
    { status: "ready", messages: [BASE_STRINGS_DE.contextRestartHint] },
    { status: "stopped", messages: [] },
  ] as const)("tells a $status server's user to restart after a context change", async (row) => {
    fixture = createAiConfigFixture([storedChat("c1")]);
    const { ai, config, messages } = fixture;
    ai.koboldStatus.value = row.status;
    config.openAiConfig();
    ai.sampling.aiParams.value = { ...ai.sampling.aiParams.value, context_tokens: 16_384 };
    await config.saveAiConfig();
    expect(messages.map((message) => message.text)).toEqual(row.messages);
  });

  it("makes the chat manual when the family's own preset card is clicked", async () => {
    fixture = createAiConfigFixture([storedChat("c1", { aiProfileMode: "automatic" })]);
    fixture.loadModel("/models/magnum-v4-12b.gguf");
    fixture.config.openAiConfig();
    fixture.ai.sampling.choosePreset("magnum");
    await fixture.config.saveAiConfig();
    expect(fixture.stored.value[0]?.aiProfileMode).toBe("manual");
    expect(fixture.stored.value[0]?.aiProfileModelKey).toBe("");
  });

  it("saves and closes on Escape, never discarding the edits", async () => {
    fixture = createAiConfigFixture([storedChat("c1")]);
    const { ai, config, saves } = fixture;
    config.openAiConfig();
    ai.sampling.aiParams.value = { ...ai.sampling.aiParams.value, top_p: 0.5 };
    expect(config.escapeHandler.isOpen()).toBe(true);
    config.escapeHandler.onEscape();
    await vi.waitFor(() => {
      expect(saves).toHaveLength(1);
    });
    expect(fixture.stored.value[0]?.aiParams.top_p).toBe(0.5);
    expect(config.escapeHandler.isOpen()).toBe(false);
  });
});

describe("saving the chat templates", () => {
  it("stores the loaded model's choice in effect under its own key", async () => {
    fixture = createAiConfigFixture();
    const { ai, config } = fixture;
    const profiles = ai.templates.chatTemplateProfiles;
    profiles.value = {
      ...profiles.value,
      presets: { ...profiles.value.presets, magnum: { mode: "jinja", adapterPath: "" } },
    };
    fixture.loadModel("/Models/Magnum-v4-12b.gguf");
    config.openAiConfig();
    expect(config.templateScopeKey.value).toBe("model:/Models/Magnum-v4-12b.gguf");
    await config.saveAiConfig();
    expect(fixture.saves[0]?.chatTemplateProfiles.models).toEqual({
      "/models/magnum-v4-12b.gguf": { mode: "jinja", adapterPath: "" },
    });
  });

  it("keeps every visited scope's draft and stores them all", async () => {
    fixture = createAiConfigFixture();
    const { config } = fixture;
    config.openAiConfig();
    config.setTemplateMode("jinja");
    config.selectTemplateScope("preset:magnum");
    config.setTemplateMode("manual");
    config.setAdapterPath("/adapters/chatml.json");
    config.selectTemplateScope("preset:roleplay");
    expect(config.templateDraft.value).toEqual({ mode: "jinja", adapterPath: "" });
    await config.saveAiConfig();
    const { presets } = fixture.saves[0]!.chatTemplateProfiles;
    expect(presets.roleplay).toEqual({ mode: "jinja", adapterPath: "" });
    expect(presets.magnum).toEqual({
      mode: "manual",
      adapterPath: "/checked/adapters/chatml.json",
    });
    expect(fixture.adapterChecks).toEqual(["/adapters/chatml.json"]);
  });

  it.each([
    { language: "de", text: `Error: ${chatTemplateStrings("de").unavailable}` },
    { language: "pl", text: `Error: ${chatTemplateStrings("en").unavailable}` },
  ])("refuses a mode the executable lacks ($language) and stays open", async (row) => {
    fixture = createAiConfigFixture([storedChat("c1")]);
    const { ai, config, messages, saves } = fixture;
    fixture.language.value = row.language;
    fixture.koboldInspection.value = {
      ...INSPECTION,
      capabilities: { ...INSPECTION.capabilities, jinja: false },
    };
    const before = ai.templates.chatTemplateProfiles.value;
    config.openAiConfig();
    ai.sampling.aiParams.value = { ...ai.sampling.aiParams.value, temperature: 2 };
    config.setTemplateMode("jinja");
    await expect(config.saveAiConfig()).resolves.toBe(false);
    expect(ai.templates.templateError.value).toBe(row.text);
    expect(messages).toEqual([
      {
        text: row.text,
        title: chatTemplateStrings(row.language).title,
        kind: "error",
      },
    ]);
    expect(saves).toEqual([]);
    expect(config.aiConfigOpen.value).toBe(true);
    expect(ai.templates.chatTemplateProfiles.value).toBe(before);
    expect(fixture.stored.value[0]?.aiParams.temperature).toBe(0.8);
  });

  it("shows a refused adapter file with the native message unchanged", async () => {
    fixture = createAiConfigFixture();
    const { config, native } = fixture;
    native.validateChatAdapterFile = () =>
      Promise.reject(new Error("Die Adapterdatei ist kein JSON."));
    config.openAiConfig();
    config.setTemplateMode("manual");
    config.setAdapterPath("/adapters/broken.json");
    await expect(config.saveAiConfig()).resolves.toBe(false);
    expect(fixture.ai.templates.templateError.value).toBe("Die Adapterdatei ist kein JSON.");
  });

  it("marks an external server's template as changed when the choice in effect changes", async () => {
    fixture = createAiConfigFixture();
    const { ai, config } = fixture;
    ai.koboldStatus.value = "ready";
    fixture.loadModel("/models/magnum-v4-12b.gguf");
    config.openAiConfig();
    config.setTemplateMode("jinja");
    await config.saveAiConfig();
    expect(ai.templates.externalTemplateChanged.value).toBe(true);
    expect(fixture.messages.map((message) => message.text)).toEqual([
      chatTemplateStrings("de").restart,
    ]);
  });

  it("starts a dialog restored at start-up from the stored choice, not from a default", async () => {
    fixture = createAiConfigFixture();
    const { ai, config } = fixture;
    const profiles = ai.templates.chatTemplateProfiles;
    profiles.value = {
      ...profiles.value,
      presets: { ...profiles.value.presets, roleplay: { mode: "jinja", adapterPath: "" } },
    };
    config.aiConfigOpen.value = true;
    expect(config.templateDraft.value).toEqual({ mode: "jinja", adapterPath: "" });
    await config.saveAiConfig();
    expect(fixture.saves[0]?.chatTemplateProfiles.presets.roleplay).toEqual({
      mode: "jinja",
      adapterPath: "",
    });
  });

  it("checks the stored executable in the background when no inspection is held", () => {
    fixture = createAiConfigFixture();
    fixture.koboldCppPath.value = "/opt/kobold/koboldcpp";
    fixture.config.openAiConfig();
    expect(fixture.checkKoboldExecutable).toHaveBeenCalledWith("/opt/kobold/koboldcpp", false);
  });
});
