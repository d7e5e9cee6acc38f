import { afterAll, beforeAll, beforeEach, describe, expect, inject, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { createFakePieces } from "../app/persistence/pieces-fixture";

// The start-up and persistence in Chromium, against a store kept here in the test: the page
// reaches it through an exposed binding, as it would reach the native side.

interface StateWrite {
  key: string;
  value: string;
}

interface Cell<T> {
  value: T;
}

// What the tests touch of the harness page's globals.
declare global {
  interface Window {
    harness: {
      state: {
        shell: { stateLoaded: Cell<boolean>; lang: Cell<string> };
        appearance: { isLightMode: Cell<boolean> };
        chats: { chats: Cell<unknown[]> };
      };
      windowCalls: string[];
    };
  }
}

class Store {
  values = new Map<string, string>();
  batches: StateWrite[][] = [];
  private pieces = createFakePieces();

  answer(name: string, argsJson: string): string {
    const args = JSON.parse(argsJson) as Record<string, unknown>;
    switch (name) {
      case "get_state":
        return JSON.stringify({ ok: this.values.get(String(args.key)) ?? null });
      case "get_state_pieces": {
        const key = String(args.key);
        return JSON.stringify({ ok: this.pieces.read(key, this.values.get(key) ?? null) });
      }
      case "save_state":
        this.values.set(String(args.key), String(args.value));
        return JSON.stringify({ ok: null });
      case "hold_state_pieces":
        return JSON.stringify({ ok: this.pieces.hold(args) });
      case "save_state_pieces": {
        const batch = this.pieces.join(args);
        this.batches.push(batch);
        for (const { key, value } of batch) this.values.set(key, value);
        return JSON.stringify({ ok: null });
      }
      default:
        return JSON.stringify({ error: `Command ${name} not found` });
    }
  }
}

let browser: Browser;
let server: PageServer;
let store: Store;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("harnessFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

beforeEach(() => {
  store = new Store();
});

async function openPage(): Promise<Page> {
  const page = await browser.newPage();
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.clock.install();
  await page.exposeFunction("zantoHostCall", (name: string, argsJson: string) =>
    store.answer(name, argsJson),
  );
  await page.goto(server.url);
  await page.waitForFunction(() => window.harness.windowCalls.includes("show"));
  expect(errors).toEqual([]);
  return page;
}

function isStateLoaded(page: Page): Promise<boolean> {
  return page.evaluate(() => window.harness.state.shell.stateLoaded.value);
}

describe("first start", () => {
  it("shows the language picker, and the chosen language survives a reload", async () => {
    const page = await openPage();
    await expect(page.getByText("Select your Language").isVisible()).resolves.toBe(true);
    await page.getByRole("button", { name: "English" }).click();
    await expect(page.getByText("Select your Language").count()).resolves.toBe(0);
    expect(store.values.get("setting_language")).toBe("en");

    await page.reload();
    await page.waitForFunction(() => window.harness.windowCalls.includes("show"));
    await expect(page.getByText("Select your Language").count()).resolves.toBe(0);
    await expect(page.evaluate(() => window.harness.state.shell.lang.value)).resolves.toBe("en");
    await page.close();
  });
});

describe("saving", () => {
  it("writes a change in one batch, 1,000 ms after it, with only the values that changed", async () => {
    store.values.set("setting_language", "de");
    store.values.set("setting_player_input_mode", "classic");
    const page = await openPage();
    await expect(isStateLoaded(page)).resolves.toBe(true);
    // From here on the page's time moves only when the test advances it: the installed clock
    // still follows the real one, which on a busy machine would run the debounce out early. The
    // jump to the pause runs the save that the end of the load itself causes; its write sends the
    // new chat's text ahead first.
    const loaded = await page.evaluate(() => Date.now());
    await page.clock.pauseAt(loaded + 1_000);
    await expect.poll(() => store.batches.length).toBe(1);
    store.batches.length = 0;

    await page.evaluate(() => {
      window.harness.state.appearance.isLightMode.value = true;
    });
    await page.clock.runFor(999);
    expect(store.batches).toEqual([]);
    await page.clock.runFor(1);
    await expect.poll(() => store.batches.length).toBe(1);
    expect(store.batches[0]).toEqual([{ key: "setting_light_mode", value: "true" }]);
    await page.close();
  });

  it("leaves a damaged chat list as stored and saves nothing", async () => {
    store.values.set("setting_language", "de");
    store.values.set("setting_player_input_mode", "strict");
    store.values.set("holma_rp_chats_v2", '[{"id":"chat_1","messages":[');
    const page = await openPage();
    await expect(page.getByRole("alert").textContent()).resolves.toContain(
      "Der geschützte Datenbereich „holma_rp_chats_v2“ konnte nicht gelesen werden.",
    );
    await expect(isStateLoaded(page)).resolves.toBe(false);
    await page.evaluate(() => {
      window.harness.state.appearance.isLightMode.value = true;
      window.harness.state.chats.chats.value = [];
    });
    await page.clock.runFor(10_000);
    expect(store.batches).toEqual([]);
    expect(store.values.get("holma_rp_chats_v2")).toBe('[{"id":"chat_1","messages":[');
    await page.close();
  });
});
