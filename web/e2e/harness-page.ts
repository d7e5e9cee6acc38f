import { mkdir } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import type { Browser, Page } from "playwright-core";

// Opening the frame harness and driving its state from the browser tests.

export const SCREENSHOT_DIR = fileURLToPath(
  new URL("../../build/e2e-screenshots", import.meta.url),
);

const CLOCK_START = Date.UTC(2025, 2, 12, 19, 0, 0);

export interface HarnessOptions {
  readonly width?: number;
  readonly height?: number;
  readonly messages?: number;
  readonly reducedMotion?: boolean;
  /** Installs Playwright's fake clock before the page's scripts run. */
  readonly fakeClock?: boolean;
}

export async function openHarness(
  browser: Browser,
  url: string,
  options: HarnessOptions = {},
): Promise<Page> {
  const page = await browser.newPage({
    viewport: { width: options.width ?? 1600, height: options.height ?? 1000 },
    reducedMotion: options.reducedMotion ? "reduce" : "no-preference",
  });
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  if (options.fakeClock) await page.clock.install({ time: CLOCK_START });
  await page.goto(`${url}frame.html?messages=${options.messages ?? 500}`);
  await page.waitForSelector(".app-container");
  // From here on the page's time moves only when a test advances it. The load ran on the fake
  // clock at the machine's pace, so the pause is set from where that clock stands now.
  if (options.fakeClock) {
    const loaded = await page.evaluate(() => Date.now());
    await page.clock.pauseAt(loaded + 5_000);
  }
  if (errors.length > 0) throw new Error(errors.join("\n"));
  return page;
}

/**
 * Runs `change` against the harness in the page and waits for the next drawn frame; not for
 * pages with a paused fake clock, whose frames wait for the test.
 */
export async function inHarness(page: Page, change: string): Promise<void> {
  await page.evaluate(`(() => { const h = window.zantoHarness; ${change} })()`);
  await page.evaluate(
    () =>
      new Promise<void>((resolve) =>
        requestAnimationFrame(() =>
          requestAnimationFrame(() => {
            resolve();
          }),
        ),
      ),
  );
}

export async function screenshot(page: Page, name: string): Promise<string> {
  await mkdir(SCREENSHOT_DIR, { recursive: true });
  const path = `${SCREENSHOT_DIR}/${name}.png`;
  await page.screenshot({ path });
  return path;
}
