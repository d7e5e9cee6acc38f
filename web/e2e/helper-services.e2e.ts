import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { startFakeAllTalk, type FakeAllTalk } from "../../tests/fakes/alltalk/fake-alltalk";
import { sceneShows } from "../../tests/e2e/harness/shown-scene-picture";
import {
  startFakeComfyUi,
  TINY_PNG,
  type FakeComfyUi,
} from "../../tests/fakes/comfyui/fake-comfyui";
import { launchBrowser } from "./browser";
import { playHostChannel } from "./host-channel-play";
import { servePage, type PageServer } from "./page-server";
import { StoredHost } from "./stored-host";
import { fulfillStream, routeKobold } from "./kobold-route";

// The built page with speech and pictures against the AllTalk and ComfyUI stand-ins, on a fake
// clock: the picture job's whole course and its cancels, a chat switch during a job, the form
// AllTalk receives, and the outside-service policy for remote addresses. "speech.example" and
// "pictures.example" lead to the loopback stand-ins; their self-signed certificates are accepted
// there, as a remote server with a real certificate would be.

const CLOCK_START = Date.UTC(2025, 2, 12, 19, 0, 0);
const REMOTE_HOSTS = ["speech.example", "pictures.example"];

let browser: Browser;
let server: PageServer;
let allTalk: FakeAllTalk;
let remoteAllTalk: FakeAllTalk;
let comfy: FakeComfyUi;
let remoteComfy: FakeComfyUi;

beforeAll(async () => {
  [browser, server, allTalk, remoteAllTalk, comfy, remoteComfy] = await Promise.all([
    launchBrowser([
      `--host-resolver-rules=${REMOTE_HOSTS.map((host) => `MAP ${host} 127.0.0.1`).join(", ")}`,
      // The window plays speech without a fresh click; the browser is told the same.
      "--autoplay-policy=no-user-gesture-required",
    ]),
    servePage(),
    startFakeAllTalk(),
    startFakeAllTalk({ tls: true }),
    startFakeComfyUi(),
    startFakeComfyUi({ tls: true }),
  ]);
});

afterAll(async () => {
  await Promise.all([
    browser.close(),
    server.close(),
    allTalk.close(),
    remoteAllTalk.close(),
    comfy.close(),
    remoteComfy.close(),
  ]);
});

afterEach(() => {
  for (const fake of [allTalk, remoteAllTalk, comfy, remoteComfy]) fake.reset();
});

const remote = (fake: { url: string }, host: string) => fake.url.replace("127.0.0.1", host);

const MIRA = {
  id: "mira",
  name: "Mira",
  voice: "mira.wav",
  use_narrator: false,
  narrator_voice: "erzaehler.wav",
};

const REPLY = "„Willkommen in der Taverne.“ Sie lacht leise. „Setz dich zu mir!“";

interface Setup {
  comfyUrl?: string;
  tts?: { url: string; enabled?: boolean; timingMode?: string };
  character?: Partial<typeof MIRA>;
}

function storeFor(setup: Setup): Map<string, string> {
  return new Map<string, string>([
    ["setting_language", "de"],
    ["setting_player_input_mode", "classic"],
    ["setting_security_offer_seen", "true"],
    ["setting_right_panel_visible", "true"],
    ["holma_rp_chars", JSON.stringify([{ ...MIRA, ...setup.character }])],
    [
      "holma_rp_chats_v2",
      JSON.stringify([
        {
          id: "chat-tavern",
          charId: "mira",
          title: "Taverne",
          messages: [{ role: "ai", charId: "mira", content: REPLY }],
        },
      ]),
    ],
    ["holma_rp_active_chat", "chat-tavern"],
    [
      "holma_rp_sd_settings",
      JSON.stringify({ url: setup.comfyUrl ?? comfy.url, prompt: "female, tavern" }),
    ],
    ["holma_rp_tts_settings", JSON.stringify({ enabled: true, ...setup.tts })],
  ]);
}

interface KoboldLog {
  completions: number;
}

/** KoboldCpp as the page reaches it: up, with a model, streaming `REPLY` for every completion. */
async function answerKobold(page: Page): Promise<KoboldLog> {
  const log: KoboldLog = { completions: 0 };
  await routeKobold(page, {
    completion: (route) => {
      log.completions += 1;
      return fulfillStream(route, REPLY.match(/.{1,6}/gsu) ?? []);
    },
  });
  return log;
}

interface Started {
  page: Page;
  errors: string[];
  store: Map<string, string>;
  kobold: KoboldLog;
}

async function startPage(setup: Setup = {}): Promise<Started> {
  const store = storeFor(setup);
  const host = new StoredHost(store);
  const context = await browser.newContext({
    viewport: { width: 1500, height: 950 },
    ignoreHTTPSErrors: true,
  });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await playHostChannel(page, host.answer);
  const kobold = await answerKobold(page);
  await page.clock.install({ time: CLOCK_START });
  await page.goto(server.url);
  await expect.poll(() => host.windowShown).toBe(true);
  // From here on the page's time moves only when a test advances it.
  // The load ran on the fake clock at the machine's pace; on a slow machine it may be past the
  // planned pause already, and the pause can only lie ahead.
  const loaded = await page.evaluate(() => Date.now());
  await page.clock.pauseAt(Math.max(CLOCK_START + 10_000, loaded + 1_000));
  return { page, errors, store, kobold };
}

async function closePage({ page, errors }: Started): Promise<void> {
  expect(errors).toEqual([]);
  await page.context().close();
}

const paths = (fake: FakeComfyUi | FakeAllTalk) =>
  fake.log
    .filter((request) => request.path !== "/system_stats" && request.path !== "/api/ready")
    .map((request) => request.path);
const count = (fake: FakeComfyUi | FakeAllTalk, path: string) =>
  fake.log.filter((request) => request.path.startsWith(path)).length;

async function openPictureDialog(page: Page): Promise<void> {
  await page.locator(".scene-placeholder").click();
  await page.locator(".image-dialog").waitFor();
}

async function generate(page: Page): Promise<void> {
  await page.locator(".image-dialog").getByRole("button", { name: "🖌️ Generieren" }).click();
}

const dialogOpen = (page: Page) => page.locator(".image-dialog").isVisible();
/** The text of the element as the page has it now, or "" when there is none. */
const textNow = (page: Page, selector: string) =>
  page.evaluate((query) => document.querySelector(query)?.textContent ?? "", selector);
const errorLine = (page: Page) => textNow(page, ".image-dialog .image-error");
const memoryLine = (page: Page) => textNow(page, ".image-dialog .comfy-memory");

/**
 * Moves the page's clock on in small steps until the job has sent its next history poll: the
 * job only starts waiting once the previous answer has reached the page.
 */
async function nextPoll(page: Page, fake: FakeComfyUi): Promise<void> {
  const before = count(fake, "/history/");
  await expect
    .poll(async () => {
      await page.clock.runFor(1_000);
      return count(fake, "/history/");
    })
    .toBe(before + 1);
}

/**
 * Moves the page's clock on a second at a time until `condition` holds: a timer the page arms
 * only once an answer has arrived may start after any single step of the clock.
 */
async function runClockUntil(page: Page, condition: () => boolean): Promise<void> {
  await expect
    .poll(async () => {
      if (condition()) return true;
      await page.clock.runFor(1_000);
      return false;
    })
    .toBe(true);
}

describe("a picture job", () => {
  it("paints the picture, frees ComfyUI's memory and closes 1,200 ms later", async () => {
    const started = await startPage();
    const { page, store } = started;
    comfy.pendingPolls = 1;
    // The release waits for the test, so the steps of the clock that find the polls cannot run
    // into the two waits that follow it.
    comfy.script("/free", { hold: true });
    await openPictureDialog(page);
    await generate(page);
    await expect.poll(() => paths(comfy)).toEqual(["/prompt"]);
    await nextPoll(page, comfy);
    await nextPoll(page, comfy);
    const history = "/history/fake-prompt-1";
    await expect.poll(() => paths(comfy)).toEqual(["/prompt", history, history, "/view", "/free"]);
    comfy.release();
    await expect.poll(() => memoryLine(page)).toContain("Freigabe an ComfyUI gesendet");
    await page.clock.runFor(1_000);
    await page.clock.runFor(1_199);
    expect(await dialogOpen(page)).toBe(true);
    await page.clock.runFor(1);
    await expect.poll(() => dialogOpen(page)).toBe(false);
    const picture = `data:image/png;base64,${TINY_PNG.toString("base64")}`;
    await expect.poll(() => page.evaluate(sceneShows(picture))).toBe("shown");
    await expect.poll(() => store.get("holma_rp_chats_v2") ?? "").toContain(picture);
    const [workflow] = comfy.workflows() as Record<string, { inputs: Record<string, unknown> }>[];
    expect(workflow?.["6"]?.inputs.text).toBe(
      "score_9, score_8_up, score_7_up, BREAK, female, tavern",
    );
    await closePage(started);
  });

  it("sends only the interrupt when cancelled before ComfyUI named the prompt", async () => {
    const started = await startPage();
    const { page } = started;
    comfy.script("/prompt", { hold: true });
    await openPictureDialog(page);
    await generate(page);
    await expect.poll(() => paths(comfy)).toEqual(["/prompt"]);
    await page.locator(".image-dialog .ai-progress-cancel").click();
    await expect.poll(() => paths(comfy)).toEqual(["/prompt", "/interrupt"]);
    await expect.poll(() => page.locator(".image-dialog .ai-progress").count()).toBe(0);
    comfy.release();
    expect(await errorLine(page)).toBe("");
    expect(paths(comfy)).toEqual(["/prompt", "/interrupt"]);
    expect(await dialogOpen(page)).toBe(true);
    await closePage(started);
  });

  it("interrupts, drops the queued prompt and frees the memory when cancelled while polling", async () => {
    const started = await startPage();
    const { page } = started;
    comfy.pendingPolls = 100;
    await openPictureDialog(page);
    await generate(page);
    await expect.poll(() => paths(comfy)).toEqual(["/prompt"]);
    await nextPoll(page, comfy);
    await page.locator(".image-dialog .ai-progress-cancel").click();
    await expect
      .poll(() => paths(comfy).slice(2).sort())
      .toEqual(["/free", "/interrupt", "/queue"]);
    const deletion = comfy.log.find((request) => request.path === "/queue");
    expect(JSON.parse(deletion?.body.toString() ?? "")).toEqual({ delete: ["fake-prompt-1"] });
    await expect.poll(() => memoryLine(page)).toContain("Freigabe an ComfyUI gesendet");
    await page.clock.runFor(1_000);
    await expect.poll(() => page.locator(".image-dialog .ai-progress").count()).toBe(0);
    expect(await errorLine(page)).toBe("");
    await page.clock.runFor(5_000);
    expect(await dialogOpen(page)).toBe(true);
    await closePage(started);
  });

  it("gives up after 60 empty polls and still frees the memory", async () => {
    const started = await startPage();
    const { page } = started;
    comfy.pendingPolls = 1_000;
    await openPictureDialog(page);
    await generate(page);
    await expect.poll(() => paths(comfy)).toEqual(["/prompt"]);
    for (let poll = 0; poll < 60; poll += 1) await nextPoll(page, comfy);
    await expect
      .poll(() => errorLine(page))
      .toBe("Die Bildgenerierung ist fehlgeschlagen: ComfyUI generation timed out");
    // The release follows the error line; it must have arrived before the next test begins.
    await expect.poll(() => paths(comfy).at(-1)).toBe("/free");
    expect(count(comfy, "/history/")).toBe(60);
    expect(await page.locator(".scene-placeholder").count()).toBe(1);
    await closePage(started);
  });

  it("stores the picture in the chat that was open when the job began", async () => {
    const started = await startPage();
    const { page, store } = started;
    comfy.pendingPolls = 1;
    await openPictureDialog(page);
    await generate(page);
    await expect.poll(() => paths(comfy)).toEqual(["/prompt"]);
    // The dialog covers the page while the job runs: the header's button gets the click directly.
    await page
      .locator(".chat-header")
      .getByRole("button", { name: "💬 Freier Chat" })
      .dispatchEvent("click");
    await expect
      .poll(() => page.locator(".chat-header-title strong").textContent())
      .toBe("Freier Chat");
    await nextPoll(page, comfy);
    await nextPoll(page, comfy);
    await expect.poll(() => paths(comfy).at(-1)).toBe("/free");
    // The 1,200 ms to the close start once the release's answer has reached the page.
    await expect.poll(() => memoryLine(page)).toContain("Freigabe an ComfyUI gesendet");
    await page.clock.runFor(2_200);
    await expect.poll(() => dialogOpen(page)).toBe(false);
    expect(await page.locator(".scene-placeholder").count()).toBe(1);
    await expect
      .poll(() => {
        const chats = JSON.parse(store.get("holma_rp_chats_v2") ?? "[]") as {
          id: string;
          sceneImage?: string;
        }[];
        return chats.map((chat) => [chat.id, (chat.sceneImage ?? "").slice(0, 22)]);
      })
      .toContainEqual(["chat-tavern", "data:image/png;base64,"]);
    await closePage(started);
  });
});

const appDialog = (page: Page) => page.locator(".app-dialog-message");

async function answerDialog(page: Page, button: "Bestätigen" | "Abbrechen" | "OK") {
  await page.locator(".app-dialog").getByRole("button", { name: button, exact: true }).click();
  await appDialog(page).waitFor({ state: "detached" });
}

async function sendMessage(page: Page, text: string): Promise<void> {
  // The page looks at the text AI every 2 s of its clock. On a busy machine the answer to its
  // first look may come after the clock's jump has ended that look, so the clock is moved on
  // until a look finds the AI ready.
  const ready = page.getByText("🟢 KI ist einsatzbereit!").first();
  await expect
    .poll(async () => {
      if (await ready.isVisible()) return true;
      await page.clock.runFor(2_000);
      return false;
    })
    .toBe(true);
  await page.locator(".chat-input").fill(text);
  await page.locator(".composer .btn-send").click();
}

describe("speech", () => {
  it("sends AllTalk the form fields in their order", async () => {
    const started = await startPage({ tts: { url: allTalk.url } });
    const { page } = started;
    await page.locator(".message-actions").first().getByTitle("TTS").click();
    await expect.poll(() => allTalk.generations().length).toBe(1);
    const [form] = allTalk.generations();
    expect([...(form?.keys() ?? [])]).toEqual([
      "text_input",
      "text_filtering",
      "character_voice_gen",
      "narrator_enabled",
      "narrator_voice_gen",
      "text_not_inside",
      "language",
      "output_file_name",
      "output_file_timestamp",
      "autoplay",
      "autoplay_volume",
    ]);
    expect(Object.fromEntries(form ?? [])).toMatchObject({
      text_input: "Willkommen in der Taverne.\nSetz dich zu mir!",
      character_voice_gen: "mira.wav",
      narrator_enabled: "false",
      narrator_voice_gen: "mira.wav",
      text_not_inside: "character",
      language: "de",
      autoplay: "false",
      autoplay_volume: "0.8",
    });
    await closePage(started);
  });

  it("asks once before a remote reply's first sentence and sends nothing after a no", async () => {
    const url = remote(remoteAllTalk, "speech.example");
    const started = await startPage({
      tts: { url, timingMode: "sentence_stream" },
      character: { use_narrator: true },
    });
    const { page } = started;
    await sendMessage(page, "Hallo");
    await expect
      .poll(() => appDialog(page).textContent())
      .toContain(`AllTalk läuft unter ${new URL(url).host}`);
    await answerDialog(page, "Abbrechen");
    await expect.poll(() => started.kobold.completions).toBe(1);
    await page.clock.runFor(6_000);
    expect(await appDialog(page).count()).toBe(0);
    expect(remoteAllTalk.log).toEqual([]);

    await sendMessage(page, "Und jetzt?");
    await expect.poll(() => appDialog(page).count()).toBe(1);
    await answerDialog(page, "Bestätigen");
    await expect.poll(() => remoteAllTalk.streamedSentences().length).toBe(3);
    expect(
      remoteAllTalk.streamedSentences().map((query) => [query.get("text"), query.get("voice")]),
    ).toEqual([
      ["Willkommen in der Taverne.", "mira.wav"],
      ["Sie lacht leise.", "erzaehler.wav"],
      ["Setz dich zu mir!", "mira.wav"],
    ]);
    expect(await appDialog(page).count()).toBe(0);
    await closePage(started);
  });

  it("refuses plain HTTP to another computer before sending anything", async () => {
    const started = await startPage({ tts: { url: remote(allTalk, "speech.example") } });
    const { page } = started;
    await page.locator(".message-actions").first().getByTitle("TTS").click();
    await expect
      .poll(() => appDialog(page).textContent())
      .toBe(
        "Externe Dienste sind nur über HTTPS erlaubt. Unverschlüsseltes HTTP ist ausschließlich für lokale Adressen wie 127.0.0.1 zulässig.",
      );
    await answerDialog(page, "OK");
    await page.clock.runFor(6_000);
    expect(allTalk.log).toEqual([]);
    await closePage(started);
  });

  it("probes no remote server before the user trusted it, and probes it afterwards", async () => {
    const started = await startPage({
      comfyUrl: remote(remoteComfy, "pictures.example"),
      tts: { url: remote(remoteAllTalk, "speech.example") },
    });
    const { page } = started;
    await page.clock.runFor(6_000);
    await page.clock.runFor(6_000);
    expect(remoteComfy.log).toEqual([]);
    expect(remoteAllTalk.log).toEqual([]);
    expect(await page.locator(".scene-placeholder").textContent()).toContain("ComfyUI ist offline");

    remoteComfy.pendingPolls = 0;
    await openPictureDialog(page);
    await generate(page);
    await expect
      .poll(() => appDialog(page).textContent())
      .toContain("ComfyUI läuft unter pictures.example");
    await answerDialog(page, "Bestätigen");
    await nextPoll(page, remoteComfy);
    await expect.poll(() => paths(remoteComfy).at(-1)).toBe("/free");
    await expect.poll(() => memoryLine(page)).toContain("Freigabe an ComfyUI gesendet");
    await page.clock.runFor(2_200);
    await expect.poll(() => dialogOpen(page)).toBe(false);
    await runClockUntil(page, () => count(remoteComfy, "/system_stats") > 0);
    expect(remoteAllTalk.log).toEqual([]);
    await closePage(started);
  });
});
