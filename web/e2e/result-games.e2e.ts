import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { ANSWERED_OFFER, openStoredPage, StoredHost } from "./stored-host";

// The five games that keep results, on the built page: their keys from the chat input act and
// are not typed while other fields keep theirs, a solved box-pushing level is stored at once
// under the player's name, and the Stix pictures load at their full size.

let browser: Browser;
let server: PageServer;
let host: StoredHost;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

async function openGame(
  title: string,
  stored: [string, string][] = [],
): Promise<{ page: Page; errors: string[] }> {
  host = new StoredHost([
    ...ANSWERED_OFFER,
    ["holma_rp_players", JSON.stringify([{ id: "mira", name: "Mira", prompt: "", avatar: "" }])],
    ...stored,
  ]);
  const { page, errors } = await openStoredPage(browser, server.url, host, {
    width: 1400,
    height: 1000,
  });
  await page.getByRole("button", { name: "Spiele", exact: true }).click();
  await page.locator(".game-menu-entry", { hasText: title }).click();
  expect(await page.locator(".waiting-game-panel h2").textContent()).toBe(title);
  return { page, errors };
}

/** A text field elsewhere on the page, standing for any field but the chat input. */
async function otherField(page: Page) {
  await page.evaluate(() => {
    const field = document.createElement("input");
    field.id = "other-field";
    document.body.append(field);
  });
  return page.locator("#other-field");
}

const pill = (page: Page, index: number) => page.locator(".game-pill").nth(index).textContent();

describe("the games that keep results", () => {
  it("solves box-pushing level 1 from the chat input and stores it at once under the player", async () => {
    const { page, errors } = await openGame("Sokoban");
    const input = page.locator("textarea.chat-input");
    await input.fill("Hallo");
    await input.press("ArrowUp");
    expect(await pill(page, 1)).toBe("Züge 1");
    await input.press("Backspace");
    expect(await pill(page, 1)).toBe("Züge 0");
    expect(await input.inputValue()).toBe("Hallo");

    const other = await otherField(page);
    await other.press("w");
    expect([await other.inputValue(), await pill(page, 1)]).toEqual(["w", "Züge 0"]);

    const keys = { u: "ArrowUp", d: "ArrowDown", l: "ArrowLeft", r: "ArrowRight" } as const;
    for (const key of "uulllluuRRRRlllDDDldRRR".toLowerCase()) {
      await input.press(keys[key as keyof typeof keys]);
    }
    expect(await page.locator(".sokoban-status").textContent()).toBe("Level gelöst!");
    await expect.poll(() => host.batches).toBeGreaterThan(0);
    const records = JSON.parse(host.store.get("holma_rp_sokoban_records") ?? "[]") as unknown[];
    expect(records).toMatchObject([
      { levelSet: "3.5.6", level: 1, moves: 23, pushes: 10, name: "Mira" },
    ]);
    expect(await pill(page, 3)).toBe("Rekord 23 / 10");
    expect(await input.inputValue()).toBe("Hallo");
    expect(errors).toEqual([]);
    await page.close();
  });

  it.each([
    ["Snake", ".snake-board"],
    ["Stix", ".stix-board"],
    ["Labyrinth", ".maze-board"],
  ])("starts and pauses %s from the chat input, never from another field", async (title, board) => {
    const { page, errors } = await openGame(title);
    const overlay = page.locator(`${board} .game-board-overlay`);
    const other = await otherField(page);
    await other.press("Enter");
    expect(await overlay.count()).toBe(1);
    const input = page.locator("textarea.chat-input");
    await input.fill("Hallo");
    await input.press("Enter");
    expect(await overlay.count()).toBe(0);
    await input.press("p");
    expect(await overlay.locator("h3").textContent()).toBe("Pause");
    expect(await input.inputValue()).toBe("Hallo");
    expect(errors).toEqual([]);
    await page.close();
  });

  it.each([
    ["Tetris", "holma_rp_tetris_highscores", { lines: 12 }, "Ada 12 L.4200 Pkt."],
    ["Snake", "holma_rp_snake_highscores", { score: 420 }, "Ada420 Pkt."],
    ["Stix", "holma_rp_stix_highscores", { level: 4 }, "Ada · Level 44200"],
    ["Labyrinth", "holma_rp_pacman_highscores", { level: 2 }, "Ada · Level 24200"],
  ])("shows %s's stored best list", async (title, key, extra, shown) => {
    const entry = { id: "e1", name: "Ada", score: 4200, createdAt: "2026-05-01T10:00:00.000Z" };
    const { page, errors } = await openGame(title, [
      [key, JSON.stringify([{ ...entry, ...extra }])],
    ]);
    expect(await page.locator(".game-scores li").allTextContents()).toEqual([shown]);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("serves each of the twenty Stix pictures at 960 × 720", async () => {
    const page = await browser.newPage();
    await page.goto(server.url);
    const sizes = await page.evaluate(async () => {
      const load = (level: number) =>
        new Promise<string>((resolve) => {
          const picture = new Image();
          picture.onload = () => {
            resolve(`${picture.naturalWidth}x${picture.naturalHeight}`);
          };
          picture.onerror = () => {
            resolve("failed");
          };
          picture.src = `/stix/level-${String(level).padStart(2, "0")}.webp`;
        });
      return Promise.all(Array.from({ length: 20 }, (_, i) => load(i + 1)));
    });
    expect(sizes).toEqual(Array.from({ length: 20 }, () => "960x720"));
    await page.close();
  });
});
