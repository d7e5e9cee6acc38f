import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import type { ChatRecord } from "../records";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";

// The chat overview's search, filter and order and the "new chat" dialog in Chromium, driven by
// mouse and keyboard as a user would.

declare global {
  interface Window {
    chatScreens: { chats: () => readonly ChatRecord[]; openChatId: () => string };
  }
}

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("chatScreensFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

async function openPage(): Promise<{ page: Page; errors: string[] }> {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(server.url);
  return { page, errors };
}

const cardTitles = (page: Page) => page.locator(".chat-overview-card-title").allTextContents();

describe("the chat overview in the browser", () => {
  it("searches, filters, sorts and opens a chat", async () => {
    const { page, errors } = await openPage();
    await page.getByRole("button", { name: "Chat-Übersicht" }).click();
    const search = page.getByPlaceholder("Titel, Spieler oder Gegenüber suchen");
    await expect
      .poll(() => page.evaluate(() => document.activeElement?.getAttribute("name")))
      .toBe("chat-overview-search");
    await expect
      .poll(() => cardTitles(page))
      .toEqual(["Lagerfeuer", "Hafen", "Frage an die KI", "Wald"]);
    await expect
      .poll(() => page.locator(".chat-overview-count").textContent())
      .toBe("4 / 4 Chats insgesamt");

    await search.fill("BEN");
    await expect.poll(() => cardTitles(page)).toEqual(["Frage an die KI"]);
    await search.fill("");

    await page.locator("select[name=chat-overview-type]").selectOption("single");
    await expect.poll(() => cardTitles(page)).toEqual(["Hafen", "Wald"]);
    await page.locator("select[name=chat-overview-sort]").selectOption("messages");
    await expect.poll(() => cardTitles(page)).toEqual(["Wald", "Hafen"]);
    await page.locator("select[name=chat-overview-sort]").selectOption("title");
    await page.locator("select[name=chat-overview-type]").selectOption("all");
    await expect
      .poll(() => cardTitles(page))
      .toEqual(["Frage an die KI", "Hafen", "Lagerfeuer", "Wald"]);

    await page.locator(".chat-overview-card", { hasText: "Frage an die KI" }).click();
    await expect.poll(() => page.evaluate(() => window.chatScreens.openChatId())).toBe("frage");
    await expect
      .poll(() =>
        page.locator("dialog.chat-overview-dialog").evaluate((d) => (d as HTMLDialogElement).open),
      )
      .toBe(false);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("closes on Escape and resets its search when opened again", async () => {
    const { page } = await openPage();
    await page.getByRole("button", { name: "Chat-Übersicht" }).click();
    await page.getByPlaceholder("Titel, Spieler oder Gegenüber suchen").fill("niemand");
    await expect
      .poll(() => page.locator(".chat-overview-empty").textContent())
      .toBe("Keine Chats passen zu Suche und Filter.");
    await page.keyboard.press("Escape");
    await expect.poll(() => page.locator(".chat-overview-card").count()).toBe(0);
    await page.getByRole("button", { name: "Chat-Übersicht" }).click();
    expect(await page.getByPlaceholder("Titel, Spieler oder Gegenüber suchen").inputValue()).toBe(
      "",
    );
    expect(await page.locator(".chat-overview-card").count()).toBe(4);
    await page.close();
  });
});

describe("the new-chat dialog in the browser", () => {
  it("suggests a title, creates the typed one on Enter and cancels on Escape", async () => {
    const { page, errors } = await openPage();
    await page.getByRole("button", { name: "Neu", exact: true }).click();
    const title = page.getByLabel("Wie soll der neue Chat heißen?");
    expect(await title.inputValue()).toBe("Neues Abenteuer");
    // The suggestion is selected, so typing replaces it.
    await page.keyboard.type("Sturmnacht");
    await page.keyboard.press("Enter");
    await expect
      .poll(() => page.locator(".chat-header-title strong").textContent())
      .toBe("Sturmnacht");
    const created = await page.evaluate(() => window.chatScreens.chats().at(-1));
    expect(created).toMatchObject({ title: "Sturmnacht", charId: "mira", playerId: "anna" });
    expect(created?.messages.map((message) => message.content)).toEqual(["Willkommen!"]);

    await page.getByRole("button", { name: "Neu", exact: true }).click();
    await page.keyboard.press("Escape");
    await expect.poll(() => title.count()).toBe(0);
    expect(await page.evaluate(() => window.chatScreens.chats().length)).toBe(6);
    expect(errors).toEqual([]);
    await page.close();
  });
});
