import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { ANSWERED_OFFER, openStoredPage, StoredHost } from "./stored-host";

// The built page with its profile panel and chat list over a store kept by this test: a chat of
// the former single-chat format is carried over at start-up, a character made through the
// panel gets a chat of its own, and both are there again when the page starts anew over what
// it saved.

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

const host = new StoredHost([
  ...ANSWERED_OFFER,
  ["holma_rp_chat", JSON.stringify([{ role: "user", content: "Wo sind wir?" }])],
]);
const { store } = host;

/** Opens the page and waits until its start-up has loaded everything and shown the window. */
const startPage = () => openStoredPage(browser, server.url, host, { width: 1280, height: 720 });

const selectedProfile = (page: Page) =>
  page.locator("#profile-sidebar .zanto-select-value").textContent();
const headerChat = async (page: Page) => ({
  title: await page.locator(".chat-header-title strong").textContent(),
  sides: await page.locator(".chat-header-title small").textContent(),
});

const resumedWorkspace = () =>
  (JSON.parse(store.get("holma_rp_ui_resume_state") ?? "{}") as { workspace?: string }).workspace;

/** The overview's cards as "title: player ↔ partner", opened from "Alle Chats" and closed. */
async function overviewCards(page: Page): Promise<string[]> {
  await page.locator("#profile-sidebar").getByRole("button", { name: "🗂️ Alle Chats" }).click();
  await page.locator("#chat_overview_heading").waitFor();
  const cards = await page
    .locator(".chat-overview-card")
    .evaluateAll((buttons) =>
      buttons.map(
        (button) =>
          `${button.querySelector(".chat-overview-card-title")?.textContent ?? ""}: ${
            button.querySelector(".chat-overview-sides")?.textContent ?? ""
          }`,
      ),
    );
  await page.keyboard.press("Escape");
  await page.locator("#chat_overview_heading").waitFor({ state: "detached" });
  // The page remembers an open overview for its next start: the test closes the page only once
  // that memory has caught up with the close.
  await expect.poll(() => resumedWorkspace()).not.toBe("chat-overview");
  return cards;
}

describe("characters and chats on the page", () => {
  it("carries the stored chat over, makes a character through the panel and opens her chat", async () => {
    const { page, errors } = await startPage();
    await expect.poll(() => selectedProfile(page)).toBe("KI-Charakter");
    await expect
      .poll(() => headerChat(page))
      .toEqual({ title: "Neuer Chat", sides: "Spieler ↔ KI-Charakter" });
    expect(await overviewCards(page)).toEqual(["Neuer Chat: Spieler ↔ KI-Charakter"]);

    await page.locator("#profile-sidebar").getByRole("button", { name: "➕ Neu" }).click();
    await page.locator(".app-dialog-input").fill("Mira");
    await page.keyboard.press("Enter");
    await expect.poll(() => selectedProfile(page)).toBe("Mira");
    await expect
      .poll(() => headerChat(page))
      .toEqual({ title: "Neuer Chat", sides: "Spieler ↔ Mira" });
    await expect
      .poll(() => page.locator(".profile-chats-title").textContent())
      .toBe("Chats mit Mira");
    // Her chat holds no message of the player yet, which the overview's cards require.
    await expect
      .poll(() => page.locator(".profile-chats-count").textContent())
      .toBe("0 Chats insgesamt");
    expect(await overviewCards(page)).toEqual(["Neuer Chat: Spieler ↔ KI-Charakter"]);

    // The automatic save stores her and her chat as the open one.
    await expect.poll(() => store.get("holma_rp_chars") ?? "").toContain('"name":"Mira"');
    const chats = JSON.parse(store.get("holma_rp_chats_v2") ?? "[]") as { id: string }[];
    expect(chats).toHaveLength(2);
    expect(store.get("holma_rp_active_chat")).toBe(chats[1]?.id);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("starts again over what it saved, with the character and both chats", async () => {
    const { page, errors } = await startPage();
    await expect.poll(() => selectedProfile(page)).toBe("Mira");
    await expect
      .poll(() => headerChat(page))
      .toEqual({ title: "Neuer Chat", sides: "Spieler ↔ Mira" });
    expect(await overviewCards(page)).toEqual(["Neuer Chat: Spieler ↔ KI-Charakter"]);
    await page.locator("#profile-sidebar .zanto-select-trigger").click();
    await expect
      .poll(() => page.getByRole("menuitemradio").allTextContents())
      .toEqual(["KI-Charakter", "✓Mira"]);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("switches the header between the free chat and the current roleplay", async () => {
    const { page, errors } = await startPage();
    await expect.poll(() => selectedProfile(page)).toBe("Mira");
    const header = page.locator(".chat-header");
    await header.getByRole("button", { name: "💬 Freier Chat" }).click();
    await expect
      .poll(() => headerChat(page))
      .toEqual({ title: "Freier Chat", sides: "Spieler ↔ KI-Assistent" });
    await expect
      .poll(() => page.getByRole("tab", { selected: true }).textContent())
      .toBe("Spieler");
    await header.getByRole("button", { name: "🎭 Aktuelles Rollenspiel" }).click();
    await expect
      .poll(() => headerChat(page))
      .toEqual({ title: "Neuer Chat", sides: "Spieler ↔ Mira" });
    expect(errors).toEqual([]);
    await page.close();
  });
});
