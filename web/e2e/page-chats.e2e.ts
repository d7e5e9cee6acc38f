import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { MACHINE_FIGURES } from "./machine-figures";
import { playHostChannel } from "./host-channel-play";
import { servePage, type PageServer } from "./page-server";
import { createPiecesJoiner } from "../app/persistence/pieces-fixture";

// The built page with its profile panel and chat list over a store kept by this test: a chat of
// the former single-chat format is carried over at start-up, a character made through the
// panel gets a chat of its own, and both are there again when the page starts anew over what
// it saved.

let browser: Browser;
let server: PageServer;
const store = new Map<string, string>([
  ["setting_language", "de"],
  ["setting_player_input_mode", "strict"],
  ["setting_security_offer_seen", "true"],
  ["holma_rp_chat", JSON.stringify([{ role: "user", content: "Wo sind wir?" }])],
]);

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

let windowShown = false;

const joinPieces = createPiecesJoiner();

/** Answers as the native store and window would, keeping what the page saves. */
function answer(name: string, args: Record<string, unknown>): string {
  switch (name) {
    case "plugin:window|show":
      windowShown = true;
      return JSON.stringify({ ok: null });
    case "get_state":
      return JSON.stringify({ ok: store.get(String(args.key)) ?? null });
    case "save_state_pieces":
      for (const { key, value } of joinPieces(args)) store.set(key, value);
      return JSON.stringify({ ok: null });
    case "data_protection_status":
      return JSON.stringify({ ok: { protected: false, unlocked: false } });
    case "plugin:event|listen":
      return JSON.stringify({ ok: 1 });
    case "get_system_info":
      return JSON.stringify({ ok: MACHINE_FIGURES });
    default:
      return JSON.stringify({ ok: null });
  }
}

/** Opens the page and waits until its start-up has loaded everything and shown the window. */
async function startPage(): Promise<{ page: Page; errors: string[] }> {
  windowShown = false;
  const page = await browser.newPage();
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await playHostChannel(page, answer);
  await page.goto(server.url);
  await expect.poll(() => windowShown).toBe(true);
  return { page, errors };
}

const selectedProfile = (page: Page) =>
  page.locator("#profile-sidebar .zanto-select-value").textContent();
const headerChat = async (page: Page) => ({
  title: await page.locator(".chat-header-title strong").textContent(),
  sides: await page.locator(".chat-header-title small").textContent(),
});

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
