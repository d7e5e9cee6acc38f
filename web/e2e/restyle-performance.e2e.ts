import { afterAll, beforeAll, expect, inject, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser } from "./browser";
import type {} from "./harness/harness-api";
import { openHarness } from "./harness-page";
import { servePage, type PageServer } from "./page-server";

// Switching theme or density restyles the whole page; with a long chat open that must stay
// well within a frame budget a user would notice. The median of several rounds is held to the
// budget: a single round can be stretched by anything else the machine does meanwhile.
const BUDGET_MS = 50;
const MEASURED_ROUNDS = 9;

function median(values: readonly number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1
    ? (sorted[middle] ?? 0)
    : ((sorted[middle - 1] ?? 0) + (sorted[middle] ?? 0)) / 2;
}

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("harnessFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

const SWITCHES = [
  ["light theme", "light", "light-theme"],
  ["dark theme", "dark", "dark-theme"],
  ["standard density", "standard", "ui-density-standard"],
  ["large density", "large", "ui-density-large"],
  ["compact density", "compact", "ui-density-compact"],
] as const;

it("switches theme and density within 50 ms with a chat of 500 messages open", async () => {
  const page = await openHarness(browser, server.url, { messages: 500 });
  expect(await page.locator(".harness-message").count()).toBe(500);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const engineMs = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    const seconds = (name: string) => metrics.find((metric) => metric.name === name)?.value ?? 0;
    return (
      (seconds("RecalcStyleDuration") + seconds("LayoutDuration") + seconds("ScriptDuration")) *
      1000
    );
  };

  const results: { name: string; timelineMs: number; engineMs: number }[] = [];
  // The first round warms the engine's caches up and is not counted.
  for (let round = 0; round <= MEASURED_ROUNDS; round++) {
    for (const [name, change, expectedClass] of SWITCHES) {
      const engineBefore = await engineMs();
      // Timed on the page's performance timeline: from the cell change until the page has
      // redrawn the container and the browser has recomputed style and layout of every message.
      const timelineMs = await page.evaluate(
        async ([change, className]) => {
          const container = document.querySelector(".app-container")!;
          const lastMessage = document.querySelector(".harness-message:last-child")!;
          const { appearance } = window.zantoHarness.state;
          performance.mark("switch-start");
          if (change === "light") appearance.isLightMode.value = true;
          else if (change === "dark") appearance.isLightMode.value = false;
          else appearance.uiScaleMode.value = change;
          for (let hop = 0; hop < 20 && !container.classList.contains(className); hop++) {
            await Promise.resolve();
          }
          if (!container.classList.contains(className))
            throw new Error(`not applied: ${className}`);
          // Reading layout and a computed colour makes the engine finish style and layout now.
          container.getBoundingClientRect();
          getComputedStyle(lastMessage).getPropertyValue("background-color");
          performance.mark("switch-end");
          const measure = performance.measure(
            "theme-or-density-switch",
            "switch-start",
            "switch-end",
          );
          performance.clearMarks();
          performance.clearMeasures();
          return measure.duration;
        },
        [change, expectedClass] as const,
      );
      const engineAfter = await engineMs();
      if (round > 0) results.push({ name, timelineMs, engineMs: engineAfter - engineBefore });
    }
  }
  const figures = SWITCHES.map(([name]) => {
    const runs = results.filter((result) => result.name === name);
    return {
      name,
      medianMs: median(runs.map((run) => run.timelineMs)),
      maxMs: Math.max(...runs.map((run) => run.timelineMs)),
      engineMedianMs: median(runs.map((run) => run.engineMs)),
    };
  });
  console.log(
    `Restyle with 500 messages over ${MEASURED_ROUNDS} rounds (page timeline median / max; engine style+layout+script median), ms:\n` +
      figures
        .map(
          (f) =>
            `  ${f.name}: ${f.medianMs.toFixed(1)} / ${f.maxMs.toFixed(1)}; ${f.engineMedianMs.toFixed(1)}`,
        )
        .join("\n"),
  );
  for (const figure of figures) expect(figure.medianMs, figure.name).toBeLessThan(BUDGET_MS);
  await page.close();
});
