import { signal } from "@preact/signals";
import { afterEach, describe, expect, it, vi } from "vitest";
import { createAiTaskSlot, createKoboldClient } from "../../ai";
import type { CharacterProfile, ChatMessage, ChatRecord, PlayerProfile } from "../../records";
import { BASE_STRINGS_EN } from "../../shell/i18n";
import { DEFAULT_SD_SETTINGS } from "../services/service-settings";
import { createImagePromptTools } from "./image-prompt-tools";

const PREVIOUS_PROMPT = "two people, tavern";

interface Sent {
  messages: { role: string; content: string }[];
  temperature: number;
  top_p: number;
  max_tokens: number;
}

function chat(messages: Partial<ChatMessage>[], mode: "roleplay" | "free" = "roleplay") {
  return {
    id: "chat-1",
    mode,
    playerId: "player-1",
    messages: messages.map((message) => ({ charId: null, content: "", role: "ai", ...message })),
  } as ChatRecord;
}

/** The model answers `content` (or this status); the sent bodies are kept. */
function setup(options: { content?: unknown; status?: number; hold?: boolean } = {}) {
  const sent: Sent[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn((_url: string, init: RequestInit) => {
      sent.push(JSON.parse(init.body as string) as Sent);
      if (options.hold === true) {
        return new Promise<Response>((_resolve, reject) => {
          init.signal?.addEventListener("abort", () => {
            reject(init.signal?.reason as Error);
          });
        });
      }
      const reply = { choices: [{ message: { content: options.content } }] };
      return Promise.resolve(Response.json(reply, { status: options.status ?? 200 }));
    }),
  );
  const slot = createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) });
  const settings = signal({ ...DEFAULT_SD_SETTINGS, prompt: PREVIOUS_PROMPT });
  const imageError = signal("");
  const shown: [string, string | undefined][] = [];
  const busyNotices: number[] = [];
  let open: ChatRecord | null = chat([]);
  let ready = true;
  const tools = createImagePromptTools({
    settings,
    imageError,
    lang: signal("en"),
    strings: signal(BASE_STRINGS_EN),
    ai: () => ({ slot, client: createKoboldClient("http://kobold.test") }),
    koboldReady: () => ready,
    openChat: () => open,
    excerptSources: () => ({
      characters: [{ id: "mira", name: "Mira" } as CharacterProfile],
      directory: {
        players: [{ id: "player-1", name: "Jon" } as PlayerProfile],
        activePlayerId: "player-1",
      },
      activePlayerName: "Jon",
      inputMode: "strict",
      language: "en",
    }),
    showMessage: (text, messageOptions) => {
      shown.push([text, messageOptions?.kind]);
      return Promise.resolve();
    },
    showAiBusyNotice: () => busyNotices.push(1),
  });
  return {
    tools,
    slot,
    sent,
    settings,
    imageError,
    shown,
    busyNotices,
    openChat: (next: ChatRecord | null) => {
      open = next;
    },
    setReady: (value: boolean) => {
      ready = value;
    },
  };
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("the automatic picture prompt", () => {
  it("asks for tags from the last three messages and stores the cleaned answer", async () => {
    const run = setup({
      content:
        "```prompt\nPrompt: 1. female, red coat\n- Stable Diffusion; rain, BREAK, red coat\n```",
    });
    run.openChat(
      chat([
        { role: "ai", charId: "mira", content: "Too old to be sent." },
        { role: "user", content: "*Ich lächle.* „Hallo.“ Hoffentlich merkt sie nichts." },
        { role: "ai", charId: "mira", content: "Sie <ZANTO_A>lacht." },
        { role: "ai", charId: "gone", content: "Regen." },
      ]),
    );
    await run.tools.generateImagePromptFromChat();
    expect(run.sent).toHaveLength(1);
    const [request] = run.sent;
    expect(request).toMatchObject({ temperature: 0.25, top_p: 0.9, max_tokens: 350 });
    expect(request?.messages[0]?.content).toContain("Read the source text as English");
    // The default checkpoint is a Pony one: its extra lines are part of the system message.
    expect(request?.messages[0]?.content).toContain("Danbooru-style");
    expect(request?.messages[1]?.content).toBe(
      "Create the image prompt from this roleplay excerpt. Include only details that are visible or can be represented visually:\n\n" +
        "Jon: Ich lächle. Hallo.\nMira: Sie lacht.\nKI: Regen.",
    );
    expect(run.settings.value.prompt).toBe("female, red coat, rain");
    expect(run.tools.isAutoPrompting.value).toBe(false);
    expect(run.slot.isAiTaskRunning.value).toBe(false);
  });

  it.each([
    ["an answer that is not text", { content: 42 }, "Invalid AI response"],
    ["an answer of quality tags only", { content: "score_9, BREAK" }, "Empty image prompt"],
    ["a failing server", { status: 500 }, "AI error: 500"],
  ])("keeps the old prompt after %s", async (_case, options, message) => {
    const run = setup(options);
    run.openChat(chat([{ role: "user", content: "Hallo" }]));
    await run.tools.generateImagePromptFromChat();
    expect(run.imageError.value).toBe(
      `${BASE_STRINGS_EN.translatePromptFailed} AI error: ${message}`,
    );
    expect(run.settings.value.prompt).toBe(PREVIOUS_PROMPT);
    expect(run.slot.isAiTaskRunning.value).toBe(false);
  });

  it("refuses without a ready model, with an empty chat and while the AI is busy", async () => {
    const run = setup({ content: "x" });
    run.setReady(false);
    await run.tools.generateImagePromptFromChat();
    run.setReady(true);
    run.openChat(null);
    await run.tools.generateImagePromptFromChat();
    run.openChat(chat([]));
    await run.tools.generateImagePromptFromChat();
    run.openChat(chat([{ role: "user", content: "Hallo" }]));
    run.slot.beginAiTask("proofreading");
    await run.tools.generateImagePromptFromChat();
    expect(run.shown).toEqual([
      [BASE_STRINGS_EN.errNoModel, "warning"],
      [BASE_STRINGS_EN.errNoModel, "warning"],
      [BASE_STRINGS_EN.chatEmpty, "info"],
    ]);
    expect(run.busyNotices).toHaveLength(1);
    expect(run.sent).toHaveLength(0);
    expect(run.slot.aiTaskKind.value).toBe("proofreading");
  });

  it("shows nothing when the user cancels", async () => {
    const run = setup({ hold: true });
    run.openChat(chat([{ role: "user", content: "Hallo" }]));
    const running = run.tools.generateImagePromptFromChat();
    await vi.waitFor(() => {
      expect(run.sent).toHaveLength(1);
    });
    expect(run.tools.isAutoPrompting.value).toBe(true);
    run.slot.cancelAiTask();
    await running;
    expect(run.imageError.value).toBe("");
    expect(run.settings.value.prompt).toBe(PREVIOUS_PROMPT);
    expect(run.tools.isAutoPrompting.value).toBe(false);
  });
});

describe("the prompt translation", () => {
  it("turns the description into tags and closes the translator", async () => {
    const run = setup({ content: "english translation: woman, red coat, rain" });
    run.tools.openPromptTranslator();
    run.tools.promptTranslationInput.value = "  Eine Frau im roten Mantel  ";
    await run.tools.translateImagePrompt();
    expect(run.sent[0]).toMatchObject({ temperature: 0.2, top_p: 0.9, max_tokens: 600 });
    expect(run.sent[0]?.messages[1]?.content).toBe(
      "Convert this description into the requested model prompt:\n\nEine Frau im roten Mantel",
    );
    expect(run.settings.value.prompt).toBe("woman, red coat, rain");
    expect(run.tools.imagePromptTranslatorOpen.value).toBe(false);
  });

  it.each([
    ["an empty description", { description: " ", ready: true, busy: false }, "empty"],
    ["a model that is not loaded", { description: "Regen", ready: false, busy: false }, "model"],
    ["a busy text AI", { description: "Regen", ready: true, busy: true }, "busy"],
  ])("refuses %s in its own error line", async (_case, { description, ready, busy }, kind) => {
    const run = setup({ content: "x" });
    run.tools.openPromptTranslator();
    run.tools.promptTranslationInput.value = description;
    run.setReady(ready);
    if (busy) run.slot.beginAiTask("proofreading");
    await run.tools.translateImagePrompt();
    const expected = {
      empty: BASE_STRINGS_EN.translatePromptEmpty,
      model: BASE_STRINGS_EN.errNoModel,
      busy: "The text AI is already processing another task.",
    }[kind];
    expect(run.tools.promptTranslatorError.value).toBe(expected);
    expect(run.sent).toHaveLength(0);
    expect(run.tools.imagePromptTranslatorOpen.value).toBe(true);
  });

  it("stays open with the failure and keeps the old prompt", async () => {
    const run = setup({ content: "score_9" });
    run.tools.openPromptTranslator();
    run.tools.promptTranslationInput.value = "Regen";
    await run.tools.translateImagePrompt();
    expect(run.tools.promptTranslatorError.value).toBe(
      `${BASE_STRINGS_EN.translatePromptFailed} AI error: Empty translation`,
    );
    expect(run.tools.imagePromptTranslatorOpen.value).toBe(true);
    expect(run.settings.value.prompt).toBe(PREVIOUS_PROMPT);
    // Closing is refused only while it translates.
    run.tools.closePromptTranslator();
    expect(run.tools.imagePromptTranslatorOpen.value).toBe(false);
  });
});
