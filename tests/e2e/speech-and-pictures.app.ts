import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startFakeAllTalk, type FakeAllTalk } from "../fakes/alltalk/fake-alltalk";
import { startFakeComfyUi, TINY_PNG, type FakeComfyUi } from "../fakes/comfyui/fake-comfyui";
import { startFakeKoboldServer, type FakeKoboldServer } from "./harness/fake-kobold";
import { queueReplies } from "./harness/fake-kobold-http";
import { storedRows, storeValues } from "./harness/stored-state";
import { launch, makeHome, waitFor, type AppHome, type RunningApp } from "./harness/zanto-app";
import { waitForTextAi } from "./harness/text-ai";
import { pageQueries, clickButtonIn } from "./harness/page-queries";
import { sceneShows } from "./harness/shown-scene-picture";

// Speech and pictures in the real window, against the KoboldCpp, AllTalk and ComfyUI stand-ins:
// a finished reply is spoken without anyone clicking (the window lets audio play without a
// fresh gesture), a streamed reply is spoken sentence by sentence in the character's and the
// narrator's voices, an audio file the window cannot load is reported as such, a picture is
// painted into the right panel and is there again after a restart, and an address on another
// computer is used only over HTTPS and only after a yes.

const PLAYING = "Audio wird wiedergegeben.";
const REPLY = "„Willkommen in der Taverne.“ Sie lacht leise. „Setz dich!“";

let home: AppHome;
let app: RunningApp;
let kobold: FakeKoboldServer;
let koboldFolder: string;
let allTalk: FakeAllTalk;
let comfy: FakeComfyUi;

const { text, click, fill } = pageQueries(() => app);
const clickButton = (label: string) => clickButtonIn(app, "body", label, "includes");
async function send(turn: string) {
  await fill(".chat-input", turn);
  await click(".composer .btn-send");
}
const speechStatus = () => text(".speech-settings-dialog .speech-status");

async function startApp() {
  app = await launch(home);
  await waitForTextAi(app);
}

beforeAll(async () => {
  home = makeHome();
  koboldFolder = mkdtempSync(join(tmpdir(), "zanto-fake-kobold-"));
  [kobold, allTalk, comfy] = await Promise.all([
    startFakeKoboldServer(koboldFolder),
    startFakeAllTalk(),
    startFakeComfyUi(),
  ]);
  storeValues(home, {
    setting_language: "de",
    setting_security_offer_seen: "true",
    setting_player_input_mode: "classic",
    setting_right_panel_visible: "true",
    holma_rp_chars: JSON.stringify([
      {
        id: "mira",
        name: "Mira",
        voice: "mira.wav",
        use_narrator: true,
        narrator_voice: "erzaehler.wav",
      },
    ]),
    holma_rp_chats_v2: JSON.stringify([
      { id: "chat-tavern", charId: "mira", title: "Taverne", messages: [] },
    ]),
    holma_rp_active_chat: "chat-tavern",
    holma_rp_tts_settings: JSON.stringify({ enabled: true, url: allTalk.url }),
    holma_rp_sd_settings: JSON.stringify({ url: comfy.url, prompt: "female, tavern" }),
  });
  await startApp();
});

afterAll(async () => {
  await app.kill();
  await Promise.all([kobold.stop(), allTalk.close(), comfy.close()]);
  rmSync(koboldFolder, { recursive: true, force: true });
  home.remove();
});

describe("speech in the window", () => {
  it("speaks a finished reply, then goes idle", async () => {
    allTalk.audioKind = "long";
    await clickButton("🔊 TTS");
    await waitFor(async () => (await speechStatus())?.includes("AllTalk ist erreichbar") ?? false);
    await queueReplies({ text: REPLY });
    await send("Hallo!");
    await waitFor(async () => (await speechStatus())?.includes(PLAYING) ?? false);
    const [form] = allTalk.generations();
    expect(form?.get("text_input")).toBe(REPLY);
    expect(form?.get("narrator_voice_gen")).toBe("erzaehler.wav");
    await waitFor(async () => (await speechStatus())?.includes("●") ?? false);
    expect(await speechStatus()).toContain("AllTalk ist erreichbar.");
  });

  it("speaks a streamed reply sentence by sentence in the character's and narrator's voices", async () => {
    allTalk.reset();
    await fill(".speech-settings-dialog select", "sentence_stream", "change");
    await queueReplies({
      chunks: ["„Willkommen in ", "der Taverne.“ Sie lacht ", "leise. „Setz dich!“"],
    });
    await send("Und nun?");
    await waitFor(() => allTalk.streamedSentences().length === 3);
    expect(
      allTalk.streamedSentences().map((query) => [query.get("text"), query.get("voice")]),
    ).toEqual([
      ["Willkommen in der Taverne.", "mira.wav"],
      ["Sie lacht leise.", "erzaehler.wav"],
      ["Setz dich!", "mira.wav"],
    ]);
    expect(allTalk.generations()).toEqual([]);
    await waitFor(async () => (await speechStatus())?.includes("●") ?? false);
  });

  it("reports a file the window cannot load as exactly that", async () => {
    allTalk.reset();
    allTalk.audioKind = "garbage";
    const failed = "Die Sprachausgabe ist fehlgeschlagen.";
    await app.evaluate(
      `[...document.querySelectorAll('.message-actions [title="TTS"]')].at(-1).click()`,
    );
    await waitFor(async () => (await speechStatus())?.includes(failed) ?? false);
    expect(allTalk.generations()).toHaveLength(1);
    // The engine both fires "error" and refuses play(): the later one keeps the first's text.
    expect(await speechStatus()).toContain(
      `${failed} Die erzeugte Audiodatei konnte nicht geladen werden.`,
    );
    await click(".speech-settings-dialog .dialog-save-close");
  });
});

describe("pictures in the window", () => {
  const picture = `data:image/png;base64,${TINY_PNG.toString("base64")}`;

  it("paints a picture into the right panel that is there again after a restart", async () => {
    await click(".scene-placeholder");
    await clickButton("🖌️ Generieren");
    await waitFor(
      async () => (await app.evaluate<string>(sceneShows(picture))) === "shown",
      20_000,
    );
    // The memory is freed after the picture is shown.
    const paths = () =>
      comfy.log.map((request) => request.path).filter((path) => path !== "/system_stats");
    await waitFor(() => paths().includes("/free"));
    expect(paths()).toEqual(["/prompt", "/history/fake-prompt-1", "/view", "/free"]);
    await waitFor(async () => (await text(".image-dialog")) === null);
    await waitFor(() => (storedRows(home).holma_rp_chats_v2 ?? "").includes(picture));

    await app.kill();
    await startApp();
    await waitFor(async () => (await app.evaluate<string>(sceneShows(picture))) === "shown");
  });

  it("sends to another computer only over HTTPS and only after a yes", async () => {
    comfy.reset();
    await clickButton("🎨 Neues Bild generieren");
    await fill(".image-dialog input", "http://127.0.0.2:8188");
    await clickButton("🖌️ Generieren");
    await waitFor(
      async () =>
        (await text(".app-dialog-message"))?.startsWith("Externe Dienste sind nur über HTTPS") ??
        false,
    );
    await click(".app-dialog-primary");
    await fill(".image-dialog input", "https://127.0.0.2:8443");
    await clickButton("🖌️ Generieren");
    await waitFor(
      async () =>
        (await text(".app-dialog-message"))?.startsWith("ComfyUI läuft unter 127.0.0.2:8443") ??
        false,
    );
    await app.evaluate(
      `[...document.querySelectorAll(".app-dialog button")].find((b) => b.textContent === "Abbrechen").click()`,
    );
    await waitFor(async () => (await text(".app-dialog-message")) === null);
    expect(await text(".image-dialog .image-error")).toBeNull();
    expect(await text(".image-dialog .ai-progress")).toBeNull();
    expect(comfy.log.filter((request) => request.path !== "/system_stats")).toEqual([]);
  });
});
