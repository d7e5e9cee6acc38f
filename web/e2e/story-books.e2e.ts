import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import type { ZantoPage } from "../app/page";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";

// The lorebook and the scene book on the whole page, opened and used as the user does: from
// the lore tab, the quick bar and the tool bar, with the page's dialogs and its Escape key.
// What the writing tools would do (run a draft, leave a variation) is set on their cells.

declare global {
  interface Window {
    storyBooks: { readonly page: ZantoPage; readonly store: Map<string, string> };
  }
}

const HOSTILE = "<img src=x onerror=alert(1)>";

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("storyBooksFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

async function openPage(): Promise<{ page: Page; errors: string[] }> {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("dialog", (dialog) => {
    errors.push(`native dialog: ${dialog.message()}`);
    void dialog.dismiss();
  });
  await page.goto(server.url);
  await expect
    .poll(() => page.evaluate(() => window.storyBooks.page.state.shell.stateLoaded.value))
    .toBe(true);
  return { page, errors };
}

async function answerPrompt(page: Page, text: string): Promise<void> {
  await page.locator(".app-dialog-input").fill(text);
  await page.keyboard.press("Enter");
  await page.locator(".app-dialog").waitFor({ state: "detached" });
}

const rowNames = (page: Page) => page.locator(".lorebook-row-label").allTextContents();

describe("the lorebook", () => {
  it("makes, numbers and deletes entries and shows every name as text", async () => {
    const { page, errors } = await openPage();
    await page.getByRole("tab", { name: "📚 Lore" }).click();
    const workspace = page.getByRole("dialog", { name: "📚 Lorebook" });
    await workspace.waitFor();
    expect(await page.locator(".lore-tab-counts").textContent()).toBe("2 Einträge · 1 Locations");
    expect(await rowNames(page)).toEqual([HOSTILE, "Haus"]);
    expect(await workspace.locator(".lorebook-editor-name").textContent()).toBe(HOSTILE);
    expect(await page.locator(".lore-chip.lore").allTextContents()).toEqual([`📖 ${HOSTILE}`]);
    expect(await page.locator("img[src=x]").count()).toBe(0);

    for (let made = 0; made < 2; made++) {
      await workspace.getByRole("button", { name: "➕ Neu" }).click();
      expect(await page.locator(".app-dialog-message").textContent()).toBe(
        "Name des neuen Lore-Eintrags:",
      );
      await answerPrompt(page, "Taverne");
    }
    expect(await rowNames(page)).toEqual([HOSTILE, "Haus", "Taverne", "Taverne (2)"]);
    expect(await workspace.locator(".lorebook-editor-name").textContent()).toBe("Taverne (2)");

    await workspace.getByRole("button", { name: "Taverne", exact: true }).click();
    await workspace.getByRole("button", { name: "🗑️ Löschen" }).click();
    expect(await page.locator(".app-dialog-message").textContent()).toBe(
      "'Taverne' wirklich löschen?",
    );
    await page.locator(".app-dialog-primary").click();
    await expect.poll(() => rowNames(page)).toEqual([HOSTILE, "Haus", "Taverne (2)"]);
    expect(await workspace.locator(".lorebook-editor-name").textContent()).toBe(HOSTILE);

    await page.keyboard.press("Escape");
    await workspace.waitFor({ state: "detached" });
    await expect
      .poll(() => storedValue(page, "holma_rp_lorebook"))
      .toContain('"name":"Taverne (2)"');
    expect(errors).toEqual([]);
  });

  it("switches entries per open chat and disables every switch without one", async () => {
    const { page, errors } = await openPage();
    await page.getByRole("button", { name: "⚙️ Lore-Menü" }).click();
    const switches = page.locator(".lorebook-row-switch");
    expect(await switches.allTextContents()).toEqual(["Aktiv", "Aktiv"]);
    expect(await switches.first().getAttribute("title")).toBe("Für diesen Chat deaktivieren");
    await switches.first().click();
    await expect.poll(() => switches.allTextContents()).toEqual(["Deaktiviert", "Aktiv"]);
    expect(await page.locator(".lore-chip:not(.menu)").allTextContents()).toEqual(["📍 Haus"]);

    await page.evaluate(() => {
      window.storyBooks.page.state.chats.activeChatId.value = "";
    });
    await expect
      .poll(() => switches.evaluateAll((all) => all.map((b) => (b as HTMLButtonElement).disabled)))
      .toEqual([true, true]);
    expect(errors).toEqual([]);
  });

  it("draws a long lorebook's rows as they scroll into view and selects the last one", async () => {
    const { page, errors } = await openPage();
    await page.evaluate(() => {
      const { lorebook } = window.storyBooks.page.state.story;
      lorebook.value = Array.from({ length: 400 }, (_, index) => ({
        ...lorebook.peek()[0]!,
        id: `long_${index}`,
        name: `Eintrag ${index}`,
      }));
    });
    await page.getByRole("button", { name: "⚙️ Lore-Menü" }).click();
    const workspace = page.getByRole("dialog", { name: "📚 Lorebook" });
    await workspace.waitFor();
    const drawn = await rowNames(page);
    expect(drawn[0]).toBe("Eintrag 0");
    expect(drawn.length).toBeLessThan(100);

    await workspace.locator(".lorebook-list-pane").evaluate((pane) => {
      pane.scrollTop = pane.scrollHeight;
    });
    await expect.poll(async () => (await rowNames(page)).at(-1)).toBe("Eintrag 399");
    await workspace.getByRole("button", { name: "Eintrag 399", exact: true }).click();
    expect(await workspace.locator(".lorebook-editor-name").textContent()).toBe("Eintrag 399");
    expect(await page.locator(".lorebook-row.selected .lorebook-row-label").textContent()).toBe(
      "Eintrag 399",
    );
    expect(errors).toEqual([]);
  });
});

describe("the scene book", () => {
  it("keeps scenes, drops the variation on another selection and stays open while a draft runs", async () => {
    const { page, errors } = await openPage();
    await page.getByRole("button", { name: "📖 Szenen-Buch" }).click();
    const book = page.getByRole("dialog", { name: "📖 Szenen-Buch" });
    await book.waitFor();
    expect(await book.locator(".scene-book-empty").textContent()).toBe("Erstelle eine neue Szene.");

    for (const title of ["Hafen", "Markt"]) {
      await book.getByRole("button", { name: "➕ Neue Szene" }).click();
      await answerPrompt(page, title);
    }
    await book.locator(".scene-book-content").fill("Möwen über dem Markt.");
    await page.evaluate(() => {
      window.storyBooks.page.state.sceneDrafts.rewrittenText.value = "Variation";
    });
    await book.getByText("✨ KI Variation:").waitFor();
    await book.getByRole("button", { name: "Hafen" }).click();
    await book.getByText("✨ KI Variation:").waitFor({ state: "detached" });

    await page.evaluate(() => {
      window.storyBooks.page.state.sceneDrafts.isSceneDrafting.value = true;
    });
    await page.keyboard.press("Escape");
    expect(await book.getByRole("button", { name: "Speichern & Schließen" }).isDisabled()).toBe(
      true,
    );
    await book.waitFor();
    await page.evaluate(() => {
      window.storyBooks.page.state.sceneDrafts.isSceneDrafting.value = false;
    });

    for (let left = 2; left > 0; left--) {
      await book.getByRole("button", { name: "🗑️ Löschen" }).click();
      await page.locator(".app-dialog-primary").click();
    }
    await book.locator(".scene-book-empty").waitFor();
    await page.keyboard.press("Escape");
    await book.waitFor({ state: "detached" });
    await expect.poll(() => storedValue(page, "holma_rp_scenebook")).toBe("[]");
    expect(errors).toEqual([]);
  });
});

function storedValue(page: Page, key: string): Promise<string | undefined> {
  return page.evaluate((name) => window.storyBooks.store.get(name), key);
}
