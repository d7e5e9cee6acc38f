import { writeFile } from "node:fs/promises";
import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import type { SystemInfo } from "../ai";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { routeKobold } from "./kobold-route";

// The AI screens on the page's real start-up in Chromium: the health poll under Playwright's
// clock, its cost on the main thread, the AI configuration's save, and the two screenshots.

interface StateWrite {
  key: string;
  value: string;
}

// What the tests touch of the harness page's globals.
declare global {
  interface Window {
    aiScreens: {
      nativeSide: {
        systemInfoDelayMs: number;
        systemInfoCalls: number;
        lastSystemInfo: SystemInfo | null;
        batches: StateWrite[][];
      };
      openAiConfig: () => void;
      pollSettled: () => Promise<void>;
    };
  }
}

/** Where the screenshots and the measured figures are left for the change's note. */
const OUTPUT = "/tmp";
const CLOCK_START = Date.UTC(2026, 0, 12, 19, 0, 0);
const TICK_MS = 2_000;

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("aiScreensFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

interface FakeKobold {
  up: boolean;
  requests: string[];
}

/** KoboldCpp on its usual address as the browser reaches it; the helper servers are absent. */
async function answerKobold(page: Page): Promise<FakeKobold> {
  const kobold: FakeKobold = { up: false, requests: [] };
  await routeKobold(page, {
    up: () => kobold.up,
    seen: (path) => kobold.requests.push(path),
  });
  return kobold;
}

async function openScreens(view: string, width = 1280, height = 900) {
  const page = await browser.newPage({ viewport: { width, height } });
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  const kobold = await answerKobold(page);
  await page.clock.install({ time: CLOCK_START });
  await page.goto(`${server.url}?view=${view}`);
  // Start-up has detected the hardware and run its first poll.
  await page.waitForFunction(() => window.aiScreens.nativeSide.systemInfoCalls > 0);
  await page.evaluate(() => window.aiScreens.pollSettled());
  // From here on the page's time moves only when a test advances it.
  // The load ran on the fake clock at the machine's pace; on a slow machine it may be past the
  // planned pause already, and the pause can only lie ahead.
  const loaded = await page.evaluate(() => Date.now());
  await page.clock.pauseAt(Math.max(CLOCK_START + 60_000, loaded + 1_000));
  await page.evaluate(() => window.aiScreens.pollSettled());
  expect(errors).toEqual([]);
  return { page, kobold };
}

async function tick(page: Page, times = 1) {
  for (let round = 0; round < times; round += 1) {
    await page.clock.runFor(TICK_MS);
    await page.evaluate(() => window.aiScreens.pollSettled());
  }
}

const systemInfoCalls = (page: Page) =>
  page.evaluate(() => window.aiScreens.nativeSide.systemInfoCalls);

describe("the health poll", () => {
  it("turns ready when KoboldCpp answers and lost when it stops answering", async () => {
    const { page, kobold } = await openScreens("monitor");
    await expect(page.locator(".harness-status").textContent()).resolves.toBe(
      "⚪ System bereit. Wähle ein Modell.",
    );
    kobold.up = true;
    await tick(page);
    await expect(page.locator(".harness-status").textContent()).resolves.toBe(
      "🟢 KI ist einsatzbereit!",
    );
    kobold.up = false;
    await tick(page);
    await expect(page.locator(".harness-status").textContent()).resolves.toBe(
      "🔴 Verbindung zur KI verloren.",
    );
    await page.close();
  });

  it("skips its ticks while a round is still under way", async () => {
    const { page } = await openScreens("monitor");
    const before = await systemInfoCalls(page);
    await page.evaluate(() => {
      window.aiScreens.nativeSide.systemInfoDelayMs = 7_000;
    });
    await page.clock.runFor(TICK_MS);
    await page.evaluate(() => {
      window.aiScreens.nativeSide.systemInfoDelayMs = 0;
    });
    // Three more ticks fall inside the slow round.
    await page.clock.runFor(3 * TICK_MS);
    expect(await systemInfoCalls(page)).toBe(before + 1);
    await page.clock.runFor(TICK_MS);
    await page.evaluate(() => window.aiScreens.pollSettled());
    await tick(page);
    expect(await systemInfoCalls(page)).toBe(before + 2);
    await page.close();
  });

  it("spends under 2 ms of the main thread on its own work per tick", async () => {
    const { page, kobold } = await openScreens("monitor");
    kobold.up = true;
    await tick(page, 5);
    const cdp = await page.context().newCDPSession(page);
    // Thread time, not wall time: other work on the machine must not count as the page's.
    await cdp.send("Performance.enable", { timeDomain: "threadTicks" });
    const sample = async () => {
      const { metrics } = await cdp.send("Performance.getMetrics");
      const value = (name: string) => metrics.find((metric) => metric.name === name)?.value ?? 0;
      return {
        task: value("TaskDuration"),
        // The page's own work for a tick: its scripts, and styling and laying out what changed.
        own: value("ScriptDuration") + value("RecalcStyleDuration") + value("LayoutDuration"),
        script: value("ScriptDuration"),
        style: value("RecalcStyleDuration"),
        layout: value("LayoutDuration"),
      };
    };
    const rounds = 60;
    const perTickMs = (from: Record<string, number>, to: Record<string, number>) =>
      Object.fromEntries(Object.keys(from).map((k) => [k, ((to[k]! - from[k]!) * 1_000) / rounds]));
    // What driving the clock and waiting costs without a poll, to tell the two apart.
    const idleStart = await sample();
    for (let round = 0; round < rounds; round += 1) {
      await page.clock.runFor(1);
      await page.evaluate(() => window.aiScreens.pollSettled());
    }
    const driving = perTickMs(idleStart, await sample());
    const pollStart = await sample();
    await tick(page, rounds);
    const measured = perTickMs(pollStart, await sample());
    const figures = {
      rounds,
      ownWorkMsPerTick: measured.own! - driving.own!,
      allTasksMsPerTick: measured.task! - driving.task!,
      measured,
      drivingOnly: driving,
      requestsPerTick: kobold.requests.length / (rounds + 5),
    };
    await writeFile(`${OUTPUT}/zanto-health-poll-figures.json`, JSON.stringify(figures, null, 2));
    expect(figures.ownWorkMsPerTick).toBeLessThan(2);
    await page.close();
  });
});

describe("the AI configuration", () => {
  const batches = (page: Page) => page.evaluate(() => window.aiScreens.nativeSide.batches);
  const configHeading = (page: Page) =>
    page.getByRole("heading", { name: "🎛️ KI Parameter Konfiguration" });

  it("saves the sampling values and the chat templates, and stays open on a refused template", async () => {
    const { page } = await openScreens("none");
    // The end of the load is itself a change; its save is not the dialog's.
    await page.clock.runFor(1_000);
    const earlier = (await batches(page)).length;
    await page.evaluate(() => {
      window.aiScreens.openAiConfig();
    });
    await page.locator("#ai_param_temperature").fill("1.25");
    await page.locator(".template-section > summary").click();
    await page.locator("#chat_template_mode").selectOption("manual");
    await page.getByRole("button", { name: "Speichern & Schließen" }).click();
    const refusal = "Die Adapterdatei muss eine JSON-Datei sein.";
    // In the template section and in the error box.
    await expect.poll(() => page.getByText(refusal).count()).toBe(2);
    await page.getByRole("button", { name: "OK", exact: true }).click();
    await expect(configHeading(page).count()).resolves.toBe(1);
    expect(await batches(page)).toHaveLength(earlier);

    await page.locator("#chat_template_mode").selectOption("jinja");
    await page.getByRole("button", { name: "Speichern & Schließen" }).click();
    await expect.poll(() => batches(page).then((found) => found.length)).toBe(earlier + 1);
    const batch = (await batches(page))[earlier] ?? [];
    const stored = (key: string): unknown =>
      JSON.parse(batch.find((entry) => entry.key === key)?.value ?? "null");
    expect(stored("holma_rp_ai_params")).toMatchObject({
      temperature: 1.25,
      context_tokens: 8_192,
    });
    expect(stored("holma_rp_chat_templates")).toMatchObject({
      presets: { roleplay: { mode: "jinja", adapterPath: "" } },
      models: {},
    });
    await expect(configHeading(page).count()).resolves.toBe(0);
    await page.close();
  });
});

describe("screenshots", () => {
  it("shows the hardware panel after a check of the executable", async () => {
    const { page } = await openScreens("hardware", 1280, 1000);
    await page.getByRole("button", { name: "KoboldCpp prüfen" }).click();
    await page.getByText("✓ Startoptionen geprüft").waitFor();
    await page.locator(".hardware-advanced > summary").click();
    await page.locator("#hardware_thread_mode").selectOption("manual");
    await page.locator("#hardware_memory_mode").selectOption("low");
    await expect(page.locator("#hardware_thread_mode + input").inputValue()).resolves.toBe("8");
    await page
      .locator(".harness-settings")
      .screenshot({ path: `${OUTPUT}/zanto-hardware-panel.png` });
    await page.close();
  });

  it("shows the system monitor of a ready server with the figures of the latest answers", async () => {
    const { page, kobold } = await openScreens("monitor", 1100, 900);
    kobold.up = true;
    await tick(page, 2);
    await page.getByText("🟢 KI ist einsatzbereit!").waitFor();
    const info = await page.evaluate(() => window.aiScreens.nativeSide.lastSystemInfo);
    if (!info) throw new Error("the native side answered no system figures");
    const mb = (value: number) => `${value.toLocaleString("de-DE")} MB`;
    const monitorText = () => page.locator(".system-monitor .monitor-body").innerText();
    // KoboldCpp's model, and the machine as the native side's latest answer describes it.
    for (const line of [
      "magnum-v4-12b-Q4_K_M",
      "Debian GNU/Linux 12 (bookworm)",
      "AMD Ryzen 7 7700 8-Core Processor (8 / 16 Kerne)",
      `${mb(info.ram_used)} / ${mb(31_842)}`,
      `${mb(info.vram_used)} / ${mb(12_282)}`,
    ]) {
      await expect.poll(monitorText).toContain(line);
    }
    await page.screenshot({ path: `${OUTPUT}/zanto-system-monitor.png` });
    await page.close();
  });
});
