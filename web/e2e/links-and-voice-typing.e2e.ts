import { afterAll, beforeAll, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { MACHINE_FIGURES } from "./machine-figures";
import { playHostChannel } from "./host-channel-play";
import { servePage, type PageServer } from "./page-server";

// The built page against a native side without the web site in its allow-list and without
// Windows voice typing: the brand button still opens the web site through the window's opener,
// the microphone button shows the Windows-only message, and the chat input sizes itself to its
// text within the window's share.

let browser: Browser;
let server: PageServer;
const store = new Map<string, string>([
  ["setting_language", "de"],
  ["setting_security_offer_seen", "true"],
  ["setting_player_input_mode", "strict"],
  ["setting_windows_voice_typing_button", "true"],
  ["holma_rp_chat", JSON.stringify([{ role: "user", content: "Wo sind wir?" }])],
]);
let windowShown = false;
const openedUrls: string[] = [];

function answer(name: string, args: Record<string, unknown>): string {
  switch (name) {
    case "plugin:window|show":
      windowShown = true;
      return JSON.stringify({ ok: null });
    case "get_state":
      return JSON.stringify({ ok: store.get(String(args.key)) ?? null });
    case "data_protection_status":
      return JSON.stringify({ ok: { protected: false, unlocked: false } });
    case "plugin:event|listen":
      return JSON.stringify({ ok: 1 });
    case "get_system_info":
      return JSON.stringify({ ok: MACHINE_FIGURES });
    case "open_trusted_url":
      return JSON.stringify({ error: "Nicht freigegebenes externes Linkziel." });
    case "plugin:opener|open_url":
      openedUrls.push(String(args.url));
      return JSON.stringify({ ok: null });
    case "open_windows_voice_typing":
      return JSON.stringify({ error: "VOICE_TYPING_WINDOWS_ONLY" });
    default:
      return JSON.stringify({ ok: null });
  }
}

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

async function startPage(): Promise<Page> {
  const page = await browser.newPage({ viewport: { width: 1280, height: 1000 } });
  await playHostChannel(page, answer);
  await page.goto(server.url);
  await expect.poll(() => windowShown).toBe(true);
  return page;
}

const inputBox = (page: Page) =>
  page.locator("textarea.chat-input").evaluate((box: HTMLTextAreaElement) => ({
    height: box.style.height,
    overflowY: getComputedStyle(box).overflowY,
  }));

it("opens the web site, reports voice typing as Windows-only and sizes the chat input", async () => {
  const page = await startPage();

  await page.getByRole("button", { name: "ZANTO-Website öffnen und nach Updates suchen" }).click();
  await expect.poll(() => openedUrls).toEqual(["https://zanto.example/"]);

  await page.getByRole("button", { name: "Windows-Spracheingabe öffnen (Windows + H)" }).click();
  await page.getByText("Diese Funktion ist nur unter Windows verfügbar.").waitFor();
  await page.getByRole("button", { name: "OK" }).click();

  await expect.poll(() => inputBox(page)).toEqual({ height: "60px", overflowY: "hidden" });
  await page
    .locator("textarea.chat-input")
    .fill(Array.from({ length: 40 }, () => "Zeile").join("\n"));
  await expect.poll(() => inputBox(page)).toEqual({ height: "260px", overflowY: "auto" });
  await page.setViewportSize({ width: 1280, height: 300 });
  await expect.poll(() => inputBox(page)).toEqual({ height: "120px", overflowY: "auto" });
});
