import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { ANSWERED_OFFER, openStoredPage, StoredHost } from "./stored-host";

// Text the user did not write reaches the page from stored records, backups and imports. Every
// place such text is shown gets markup, script, a link to run code, a style breaker, direction
// controls and a 100,000-character word: the page shows them as text, runs nothing, creates no
// element or attribute from them, and its layout stays inside the window.

/** The payload for one place, named so a leak says where it came from. */
function payload(sink: string): string {
  return (
    `${sink} <img src=x onerror="window.__hostile='${sink}'">` +
    `<script>window.__hostile='${sink}'</script>` +
    `<a href="javascript:window.__hostile='${sink}'">link</a>` +
    `</style><style>body{display:none}</style>` +
    `\u202E\u2066gespiegelt\u2069 ` +
    "W".repeat(100_000)
  );
}

const at = "2026-01-02T10:00:00.000Z";
// The sinks filled from the store: each record list as the page saves it.
const sinks = {
  characterName: payload("character name"),
  characterPrompt: payload("character description"),
  firstMessage: payload("first message"),
  playerName: payload("player name"),
  chatTitle: payload("chat title"),
  branchTitle: payload("branch title"),
  checkpointName: payload("checkpoint name"),
  playerMessage: payload("player message"),
  reply: payload("reply"),
  loreName: payload("lore name"),
  loreContent: payload("lore content"),
  sceneTitle: payload("scene title"),
};
const messages = [
  { role: "user", content: sinks.playerMessage, timestamp: at },
  { role: "ai", charId: "c1", content: sinks.reply, timestamp: at },
];
const host = new StoredHost([
  ...ANSWERED_OFFER,
  [
    "holma_rp_chars",
    JSON.stringify([
      {
        id: "c1",
        name: sinks.characterName,
        prompt: sinks.characterPrompt,
        first_message: sinks.firstMessage,
      },
    ]),
  ],
  ["holma_rp_players", JSON.stringify([{ id: "p1", name: sinks.playerName }])],
  [
    "holma_rp_chats_v2",
    JSON.stringify([
      {
        id: "chat1",
        title: sinks.chatTitle,
        charId: "c1",
        playerId: "p1",
        messages,
        checkpoints: [{ id: "cp1", name: sinks.checkpointName, createdAt: at, messages }],
      },
      {
        id: "chat2",
        title: sinks.branchTitle,
        charId: "c1",
        playerId: "p1",
        messages,
        branch: { parentChatId: "chat1", rootChatId: "chat1", forkMessageCount: 1 },
      },
    ]),
  ],
  ["holma_rp_active_chat", "chat1"],
  [
    "holma_rp_lorebook",
    JSON.stringify([{ id: "lore1", name: sinks.loreName, content: sinks.loreContent }]),
  ],
  ["holma_rp_scenebook", JSON.stringify([{ id: "s1", title: sinks.sceneTitle, content: "" }])],
]);

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

/** What the payloads left on the page beyond text. */
function traces(page: Page) {
  return page.evaluate(() => {
    const elements = Array.from(document.querySelectorAll("*"));
    return {
      ran: (window as { __hostile?: string }).__hostile ?? null,
      images: document.querySelectorAll('img[src="x"]').length,
      handlers: elements.filter((element) => element.hasAttribute("onerror")).length,
      codeLinks: document.querySelectorAll('a[href^="javascript:"]').length,
      inlineScripts: Array.from(document.scripts).filter((script) => script.textContent !== "")
        .length,
      bodyShown: getComputedStyle(document.body).display !== "none",
      overflow: document.documentElement.scrollWidth - window.innerWidth,
    };
  });
}

const clean = {
  ran: null,
  images: 0,
  handlers: 0,
  codeLinks: 0,
  inlineScripts: 0,
  bodyShown: true,
  overflow: 0,
};

describe("hostile text from the store", () => {
  it("is shown as text in the chat, the profile panel and the chat overview", async () => {
    const { page, errors } = await openStoredPage(browser, server.url, host, {
      width: 1280,
      height: 800,
    });

    // The open chat: its title in the header, both messages, the names beside them.
    await expect
      .poll(() => page.locator(".chat-history").textContent())
      .toContain("reply <img src=x onerror=");
    const shown = await page.locator("body").textContent();
    for (const sink of ["player message", "reply", "chat title", "character name"]) {
      expect(shown).toContain(`${sink} <img src=x`);
    }
    expect(await traces(page)).toEqual(clean);

    // The overview lists both chats and the branch.
    await page.locator("#profile-sidebar").getByRole("button", { name: "🗂️ Alle Chats" }).click();
    await page.locator("#chat_overview_heading").waitFor();
    await expect
      .poll(() => page.locator(".chat-overview-card").first().textContent())
      .toContain("<script>");
    expect(await traces(page)).toEqual(clean);
    await page.keyboard.press("Escape");

    // The character selector's menu.
    await page.locator("#profile-sidebar .zanto-select-trigger").click();
    await expect
      .poll(() => page.getByRole("menuitemradio").first().textContent())
      .toContain("character name <img");
    expect(await traces(page)).toEqual(clean);
    expect(errors).toEqual([]);
    await page.close();
  });
});
