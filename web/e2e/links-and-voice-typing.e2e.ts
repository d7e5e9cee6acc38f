import { afterAll, beforeAll, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { ANSWERED_OFFER, openStoredPage, StoredHost } from "./stored-host";

// The built page against a native side without the web site in its allow-list and without
// Windows voice typing: the brand button still opens the web site through the window's opener,
// the microphone button shows the Windows-only message, and the chat input sizes itself to its
// text within the window's share.

let browser: Browser;
let server: PageServer;
const openedUrls: string[] = [];

const host = new StoredHost(
  [
    ...ANSWERED_OFFER,
    ["setting_windows_voice_typing_button", "true"],
    ["holma_rp_chat", JSON.stringify([{ role: "user", content: "Wo sind wir?" }])],
  ],
  (name, args) => {
    switch (name) {
      case "open_trusted_url":
        return { error: "Nicht freigegebenes externes Linkziel." };
      case "plugin:opener|open_url":
        openedUrls.push(String(args.url));
        return { ok: null };
      case "open_windows_voice_typing":
        return { error: "VOICE_TYPING_WINDOWS_ONLY" };
      default:
        return undefined;
    }
  },
);

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

async function startPage(): Promise<Page> {
  const { page } = await openStoredPage(browser, server.url, host, { width: 1280, height: 1000 });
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
