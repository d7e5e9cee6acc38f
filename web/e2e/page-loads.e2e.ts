import { afterAll, beforeAll, expect, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

it("renders the built page without script errors", async () => {
  const page = await browser.newPage();
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(server.url);
  await expect(page.locator("h1").textContent()).resolves.toBe("ZANTO");
  expect(errors).toEqual([]);
});
