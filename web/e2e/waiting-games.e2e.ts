import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { ANSWERED_OFFER, openStoredPage, StoredHost } from "./stored-host";

// The games on the built page: opened from the tool bar, a Connect Four move with ZANTO's
// answer, 2048 steered by a letter typed into the chat input without the letter being typed,
// and the panel closed by its button and by Escape.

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
const startPage = () => openStoredPage(browser, server.url, host, { width: 1400, height: 900 });

const panelTitle = (page: Page) => page.locator(".waiting-game-panel h2").textContent();

describe("the waiting games on the page", () => {
  it("opens from the tool bar, plays a move against ZANTO and closes again", async () => {
    const { page, errors } = await startPage();
    await page.getByRole("button", { name: "Spiele", exact: true }).click();
    await expect.poll(() => panelTitle(page)).toBe("ZANTO-Zeitvertreib");
    await expect
      .poll(() => page.locator(".game-ai-status").textContent())
      .toBe("Keine KI-Aufgabe aktiv – du kannst frei spielen.");

    await page.locator(".game-menu-entry", { hasText: "Vier gewinnt" }).click();
    await expect.poll(() => panelTitle(page)).toBe("Vier gewinnt");
    await page.locator(".connect-drops").getByRole("button", { name: "Spalte 1" }).click();
    const discs = page.locator(".connect-board .connect-cell");
    await expect.poll(() => discs.nth(35).getAttribute("class")).toContain("is-player");
    // ZANTO answers in the centre column, and the player is to move again.
    await expect.poll(() => discs.nth(38).getAttribute("class")).toContain("is-computer");
    await expect
      .poll(() => page.locator(".game-status-line").textContent())
      .toBe("Du bist am Zug.");

    await page.screenshot({ path: "/tmp/waiting-games-connect-four.png" });
    await page.locator(".waiting-game-panel").getByRole("button", { name: "Schließen" }).click();
    await expect.poll(() => page.locator(".waiting-game-overlay").count()).toBe(0);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("moves the 2048 tiles by a W typed into the chat input, and Escape closes the panel", async () => {
    const { page, errors } = await startPage();
    await page.getByRole("button", { name: "Spiele", exact: true }).click();
    await page.locator(".game-menu-entry", { hasText: "2048" }).click();
    const tiles = () =>
      page
        .locator(".tile-2048")
        .evaluateAll((cells) => cells.map((cell) => Number(cell.textContent || 0)));
    const input = page.locator("textarea.chat-input");
    await input.fill("Hallo");
    // Down first, then up: at least one of the two moves the two starting tiles.
    const start = await tiles();
    await input.press("s");
    await input.press("w");
    await expect.poll(tiles).not.toEqual(start);
    expect(await input.inputValue()).toBe("Hallo");

    await page.keyboard.press("Escape");
    await expect.poll(() => page.locator(".waiting-game-overlay").count()).toBe(0);
    expect(errors).toEqual([]);
    await page.close();
  });
});
