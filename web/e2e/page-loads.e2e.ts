import { afterAll, beforeAll, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser } from "./browser";
import { playHostChannel } from "./host-channel-play";
import { servePage, type PageServer } from "./page-server";

// The built page as the window serves it, with the window's web channel played in the page,
// answered as a fresh store and a window would.

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

function freshInstallation(calls: string[]) {
  const answers: Record<string, unknown> = {
    get_state: null,
    data_protection_status: { protected: false, unlocked: false },
    "plugin:event|listen": 1,
  };
  return (name: string): string => {
    calls.push(name);
    return JSON.stringify({ ok: answers[name] ?? null });
  };
}

it("starts a fresh installation with the language picker and shows the window", async () => {
  const page = await browser.newPage();
  const errors: string[] = [];
  const calls: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await playHostChannel(page, freshInstallation(calls));
  await page.goto(server.url);
  await page.getByText("Select your Language").waitFor();
  await expect(page.getByRole("button", { name: "Deutsch" }).isVisible()).resolves.toBe(true);
  // The window is shown at the end of the load, which reads every stored value first.
  await expect.poll(() => calls.includes("plugin:window|show"), { timeout: 30_000 }).toBe(true);
  expect(calls).toContain("data_protection_status");
  expect(errors).toEqual([]);
  await page.close();
});
