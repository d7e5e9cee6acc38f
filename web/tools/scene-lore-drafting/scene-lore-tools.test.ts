// @vitest-environment node
import { signal } from "@preact/signals";
import { afterEach, describe, expect, it } from "vitest";
import { createAiTaskSlot, createKoboldClient, type KoboldStatus } from "../../ai";
import {
  startFakeKobold,
  type FakeKoboldServer,
} from "../../ai/test-support/fake-kobold-server.js";
import type { LoreEntry } from "../../records";
import { BASE_STRINGS } from "../../shell/i18n";
import type { SceneBookEntry } from "../../story";
import { createLoreDrafter, LORE_NOT_EXPANDED_TEXT } from "./lore-drafter";
import type { SceneDraftMode } from "./scene-tasks";
import { createSceneTools } from "./scene-tools";

// The scene book's and the lore panel's writers over a scripted stand-in on a free port.

let server: FakeKoboldServer | null = null;
afterEach(async () => {
  await server?.close();
  server = null;
});

async function aiAnswering(answers: { status?: number; text?: string }[]) {
  let next = 0;
  server = await startFakeKobold({
    "POST /v1/chat/completions": (_request, response) => {
      const answer = answers[Math.min(next++, answers.length - 1)] ?? {};
      const body = { choices: [{ message: { content: answer.text ?? "" } }] };
      response.writeHead(answer.status ?? 200, { "Content-Type": "application/json" });
      response.end(JSON.stringify(body));
    },
  });
  const slot = createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) });
  const bodies = () =>
    (server?.requests ?? []).map((request) => JSON.parse(request.body) as Record<string, unknown>);
  return {
    ai: { slot, client: createKoboldClient(server.baseUrl) },
    koboldStatus: signal<KoboldStatus>("ready"),
    language: signal("de"),
    uiStrings: signal(BASE_STRINGS.de),
    bodies,
  };
}

function sceneCells() {
  return {
    rewrittenText: signal("alt"),
    showDraftGenerator: signal(true),
    sceneDraftText: signal(""),
    sceneDraftMode: signal<SceneDraftMode>("standard"),
    isSceneDrafting: signal(false),
    isSceneRewriting: signal(false),
  };
}

describe("the scene tools", () => {
  it("rewrite the scene's content with the creative request's two messages", async () => {
    const base = await aiAnswering([{ text: "  Neue Worte.  " }]);
    const cells = sceneCells();
    const scene = signal<SceneBookEntry | null>({ id: "s", title: "T", content: "Alte $& Worte" });
    const busy: string[] = [];
    const tools = createSceneTools({
      ...base,
      cells,
      selectedScene: scene,
      showAiBusyNotice: () => busy.push("busy"),
    });
    await tools.rewriteScene();
    expect(cells.rewrittenText.value).toBe("Neue Worte.");
    const [body] = base.bodies();
    expect(Object.keys(body ?? {})).toEqual(["messages", "temperature", "max_tokens"]);
    expect(body).toMatchObject({ temperature: 0.7, max_tokens: 1000 });
    const messages = body?.messages as { content: string }[];
    expect(messages[0]?.content).toContain("exclusively in German.");
    expect(messages[1]?.content.endsWith("SOURCE TEXT:\nAlte $& Worte")).toBe(true);
    expect(busy).toEqual([]);
  });

  it("do nothing for a blank scene or blank notes, and stay silent on a failure", async () => {
    const base = await aiAnswering([{ status: 500 }]);
    const cells = sceneCells();
    const scene = signal<SceneBookEntry | null>({ id: "s", title: "T", content: "  \n " });
    const tools = createSceneTools({
      ...base,
      cells,
      selectedScene: scene,
      showAiBusyNotice: () => undefined,
    });
    await tools.rewriteScene();
    await tools.draftScene();
    expect(base.bodies()).toHaveLength(0);
    cells.sceneDraftText.value = "Hafen, Nacht";
    cells.sceneDraftMode.value = "extreme";
    await tools.draftScene();
    expect(base.bodies()).toHaveLength(1);
    expect(base.bodies()[0]).toMatchObject({ temperature: 0.8, max_tokens: 1500 });
    expect([cells.rewrittenText.value, cells.isSceneDrafting.value]).toEqual(["", false]);
    expect(cells.showDraftGenerator.value).toBe(true);
  });
});

const entry = (id: string): LoreEntry => ({
  id,
  name: "Hafen",
  keywords: "",
  content: "",
  language: "de",
  translation: null,
  enabled: true,
  category: "location",
  parentLocationId: null,
  locationOwners: [],
  locationResidents: [],
  locationGuests: [],
});

function loreCells() {
  return {
    showLoreGenerator: signal(true),
    loreDraftText: signal("Alter Hafen, Nebel, Schmuggler"),
    loreDraftError: signal(""),
    isLoreDrafting: signal(false),
    loreRewrittenText: signal(""),
    lorePreviewTargetId: signal(""),
  };
}

describe("the lore drafter", () => {
  const long = Array.from({ length: 130 }, () => "Nebelhafen").join(" ");

  it("retries a thin draft once, warmer, and keeps the preview with its entry", async () => {
    const base = await aiAnswering([{ text: "Zu kurz." }, { text: long }]);
    const cells = loreCells();
    const lorebook = signal<readonly LoreEntry[]>([entry("l1"), entry("l2")]);
    const activeLoreId = signal("l1");
    const drafter = createLoreDrafter({
      ...base,
      cells,
      lorebook,
      activeLoreId,
      selectEntry: (id) => {
        activeLoreId.value = id;
      },
      copyText: () => undefined,
    });
    const run = drafter.draftLoreEntry();
    activeLoreId.value = "l2";
    await run;
    expect(base.bodies().map((body) => body.temperature)).toEqual([0.75, 0.85]);
    expect([cells.loreRewrittenText.value, cells.lorePreviewTargetId.value]).toEqual([long, "l1"]);
    expect(cells.showLoreGenerator.value).toBe(false);
    drafter.applyPreview();
    expect(lorebook.value.map((item) => item.content)).toEqual([long, ""]);
    expect(activeLoreId.value).toBe("l1");
    expect(cells.loreRewrittenText.value).toBe("");
  });

  it("fails with its own text when both drafts stay thin", async () => {
    const base = await aiAnswering([{ text: "Alter Hafen, Nebel, Schmuggler" }]);
    const cells = loreCells();
    const drafter = createLoreDrafter({
      ...base,
      cells,
      lorebook: signal<readonly LoreEntry[]>([entry("l1")]),
      activeLoreId: signal("l1"),
      selectEntry: () => undefined,
      copyText: () => undefined,
    });
    await drafter.draftLoreEntry();
    expect(cells.loreDraftError.value).toBe(LORE_NOT_EXPANDED_TEXT);
    expect(cells.isLoreDrafting.value).toBe(false);
    base.koboldStatus.value = "stopped";
    await drafter.draftLoreEntry();
    expect(cells.loreDraftError.value).toBe("⚠️ Bitte starte zuerst die Text-KI (Modell laden).");
    expect(base.bodies()).toHaveLength(2);
  });
});
