import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import type { ChatScreenFixture } from "../app/test-support/chat-screen-fixture";

// What the tests touch of the harness page's globals.
declare global {
  interface Window {
    chatScreen: {
      fixture: ChatScreenFixture;
      state: ChatScreenFixture["controls"]["state"];
      loadMs: number;
      firstPaintMs: Promise<number>;
    };
  }
}

// The chat screen in Chromium: its four control layouts, the empty chats, the insert dialog,
// model text shown as text, and what a streamed reply changes on the page.

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("chatScreenFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

async function openScreen(query: string): Promise<Page> {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("dialog", (dialog) => {
    errors.push(`unexpected dialog: ${dialog.message()}`);
    void dialog.dismiss();
  });
  await page.goto(`${server.url}index.html?${query}`);
  await page.waitForSelector(".composer");
  expect(errors).toEqual([]);
  return page;
}

describe("chat screen", () => {
  it("shows a reply's markup as text and runs none of it", async () => {
    const page = await openScreen("messages=0");
    await page.evaluate(() => {
      const { state } = window.chatScreen;
      const [chat] = state.chats.chats.value;
      if (!chat) throw new Error("no chat");
      const reply = { role: "ai" as const, content: "<img src=x onerror=alert(1)>", charId: null };
      state.chats.chats.value = [{ ...chat, messages: [reply] }];
    });
    const text = page.locator(".message .message-text");
    await expect.poll(() => text.textContent()).toBe("<img src=x onerror=alert(1)>");
    expect(await page.locator(".chat-history img").count()).toBe(0);
    await page.close();
  });

  it.each([
    ["classic", ".sender-bar-hide", 0],
    ["single", ".compact-menu-button", 3],
    ["double", ".compact-menu-button", 1],
    ["minimal", ".compact-menu-button", 1],
  ])("lays the %s controls out", async (layout, selector, menus) => {
    const page = await openScreen("messages=4");
    await page.evaluate((value) => {
      window.chatScreen.state.layout.chatControlLayout.value = value as "classic";
    }, layout);
    await page.waitForSelector(selector);
    expect(await page.locator(".compact-menu-button").count()).toBe(menus);
    expect(await page.locator(".compact-status-row").count()).toBe(layout === "classic" ? 0 : 1);
    if (menus > 0) {
      await page.locator(".compact-menu-button").first().click();
      expect(await page.locator(".compact-tool-popover [role=menuitem]").count()).toBeGreaterThan(
        1,
      );
    } else {
      await page.locator(".sender-bar-hide").click();
      await page.waitForSelector(".sender-bar-collapsed");
    }
    await page.close();
  });

  it.each([
    ["single", "Der Chat ist noch leer."],
    ["group", "Dies ist ein Gruppen-Chat. Wer soll das Rollenspiel beginnen?"],
    ["free", "Beginne eine normale Unterhaltung"],
  ])("shows the empty %s chat's start", async (kind, text) => {
    const page = await openScreen(`messages=0&kind=${kind}`);
    expect(await page.locator(".empty-chat").textContent()).toContain(text);
    await page.close();
  });

  it("inserts a player turn through its dialog", async () => {
    const page = await openScreen("messages=2");
    const senderActions = page.locator(".sender-actions");
    // Below 1450 px the button shows its short label; its title keeps the full one.
    await senderActions.getByTitle("✍️ Spielernachricht einfügen").click();
    const dialog = page.locator(".player-message-insert-modal");
    await dialog.locator("textarea").fill("*Ich winke.* „Hallo“");
    await dialog.getByRole("button", { name: "Nur einfügen" }).click();
    await expect.poll(() => page.locator(".message").count()).toBe(3);
    expect(await page.locator(".message").last().textContent()).toContain("Ich winke.");
    await page.close();
  });

  // The figures are reported, not held to a bound: on this shared machine they swing with its
  // load (see the change's note for the measured spread).
  it("opens a chat of 2,000 messages and draws its rows as the view reaches them", async () => {
    const page = await openScreen("messages=2000");
    const firstPaintMs = await page.evaluate(() => window.chatScreen.firstPaintMs);
    const loadMs = await page.evaluate(() => window.chatScreen.loadMs);
    console.log(
      `opening 2,000 messages: records ${loadMs.toFixed(0)} ms, first paint after ${firstPaintMs.toFixed(0)} ms`,
    );
    expect(await page.locator('.message[data-message-index="1999"]').count()).toBe(1);
    // Wherever the list is scrolled, what sits in the middle of the view is a drawn message.
    for (const share of [0.5, 0.25, 0]) {
      await page.evaluate((at) => {
        const list = document.querySelector(".chat-history");
        if (list) list.scrollTop = (list.scrollHeight - list.clientHeight) * at;
      }, share);
      await expect
        .poll(() =>
          page.evaluate(() => {
            const box = document.querySelector(".chat-history")?.getBoundingClientRect();
            if (!box) return false;
            const middle = document.elementFromPoint(
              box.left + box.width / 2,
              box.top + box.height / 2,
            );
            return middle?.closest(".pending-rows") === null;
          }),
        )
        .toBe(true);
    }
    expect(await page.locator('.message[data-message-index="0"]').count()).toBe(1);
    await page.close();
  });

  // What the stream costs the page's main thread is measured by `npm run bench`.
  it("changes only the live bubble and follows it while 100 pieces stream into a chat of 2,000", async () => {
    const page = await openScreen("messages=2000");
    const pieces = Array.from({ length: 100 }, (_, piece) =>
      piece % 25 === 24 ? `Wort ${piece}.\n\n` : `Wort ${piece} `,
    );
    await page.evaluate(async (streamed) => {
      const { fixture } = window.chatScreen;
      const { session } = fixture.screen.deps.ai;
      session.isGenerating.value = true;
      session.beginGeneration("KI", 300);
      const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
      while (!document.querySelector(".live-bubble")) await nextFrame();
      const outside: string[] = [];
      const observer = new MutationObserver((records) => {
        for (const record of records) {
          const element =
            record.target instanceof Element ? record.target : record.target.parentElement;
          if (!element?.closest(".live-bubble")) outside.push(record.type);
        }
      });
      const list = document.querySelector(".chat-history");
      if (list) {
        observer.observe(list, {
          subtree: true,
          childList: true,
          characterData: true,
          attributes: true,
        });
      }
      Object.assign(window, {
        outside,
        stopWatching: () => {
          observer.disconnect();
        },
      });
      for (const piece of streamed) {
        session.appendStreamChunk(piece);
        await new Promise((resolve) => setTimeout(resolve, 10));
      }
    }, pieces);
    // The bubble shows the newest piece within its pacing.
    await expect
      .poll(() => page.locator(".live-bubble .message-text").textContent())
      .toBe(pieces.join(""));
    const result = await page.evaluate(async () => {
      const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
      await nextFrame();
      await nextFrame();
      const watch = window as unknown as { outside: string[]; stopWatching: () => void };
      watch.stopWatching();
      const list = document.querySelector(".chat-history");
      return {
        outside: watch.outside,
        fromEnd: list ? list.scrollHeight - list.scrollTop - list.clientHeight : -1,
      };
    });
    expect(result.outside).toEqual([]);
    // The list follows the growing reply to its end.
    expect(result.fromEnd).toBeLessThan(1);
    await page.close();
  });
});
