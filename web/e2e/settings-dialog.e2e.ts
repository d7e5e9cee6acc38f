import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, inject, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import type {} from "./harness/harness-api";
import { openHarness, screenshot } from "./harness-page";
import { servePage, type PageServer } from "./page-server";

let browser: Browser;
let server: PageServer;
let page: Page;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("harnessFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

beforeEach(async () => {
  page = await openHarness(browser, server.url, { messages: 20, fakeClock: true, height: 900 });
});

afterEach(async () => {
  await page.close();
});

const activeSection = () =>
  page.$eval(".settings-section-button.active", (button) => button.textContent);

async function openSettings() {
  await page.click(".tool-button:has-text('Einstellungen')");
  await page.clock.runFor(50);
  await page.waitForSelector(".settings-modal");
}

/** Batches written so far, each as a map of stored key to stored text. */
const batches = () =>
  page.evaluate(() =>
    window.zantoHarness.batches.map((batch) =>
      Object.fromEntries(batch.map(({ key, value }) => [key, value])),
    ),
  );

describe("the settings dialog", () => {
  it("opens at the data-protection section with its body at the top", async () => {
    await openSettings();
    await page.$eval(".settings-modal-body", (body) => {
      body.scrollTo({ top: 900 });
    });
    await page.click(".dialog-save-close");
    await openSettings();
    expect(await page.$eval(".settings-modal-body", (body) => body.scrollTop)).toBe(0);
    expect(await activeSection()).toBe("🔐 Datenschutz");
    await screenshot(page, "settings-open-at-data-protection");
  });

  it("moves the highlight with the scrolling, and to the appearance section at the end", async () => {
    await openSettings();
    // Each section in turn brought 40 px below the body's top: past the 48 px line.
    for (const [id, label] of [
      ["settings-section-backup", "💾 Sicherung"],
      ["settings-section-ai", "🧠 Text-KI & Hardware"],
      ["settings-section-input", "⌨️ Sprache & Eingabe"],
      ["settings-section-storyline", "📜 Handlung"],
      ["settings-section-toolbar", "🎛️ Werkzeugleiste"],
    ] as const) {
      await page.$eval(
        ".settings-modal-body",
        (body, sectionId) => {
          const section = document.getElementById(sectionId)!;
          body.scrollTop +=
            section.getBoundingClientRect().top - body.getBoundingClientRect().top - 40;
        },
        id,
      );
      await page.waitForFunction(
        (expected) =>
          document.querySelector(".settings-section-button.active")?.textContent === expected,
        label,
      );
    }
    await screenshot(page, "settings-section-row-following");

    await page.$eval(".settings-modal-body", (body) => {
      body.scrollTo({ top: 0 });
    });
    // Read in the same task as the click: the smooth scroll's own scroll events follow.
    const litAtOnce = await page.$eval(".settings-section-button:last-child", async (button) => {
      (button as HTMLButtonElement).click();
      // The view redraws in a microtask; scroll events come only with the next frame.
      for (let hop = 0; hop < 3; hop++) await Promise.resolve();
      return document.querySelector(".settings-section-button.active")?.textContent;
    });
    expect(litAtOnce).toBe("🎨 Darstellung");
    // The short last section cannot reach the top: the smooth scroll ends at the bottom, and
    // the highlight stays on it.
    await page.waitForFunction(() => {
      const body = document.querySelector(".settings-modal-body")!;
      const atEnd = Math.ceil(body.scrollTop) + body.clientHeight >= body.scrollHeight - 1;
      const active = document.querySelector(".settings-section-button.active")?.textContent;
      return atEnd && active === "🎨 Darstellung";
    });
    await screenshot(page, "settings-appearance-section");
  });

  it.each<[string, (page: Page) => Promise<void>, string, string]>([
    [
      "the language",
      (p) => p.selectOption("#setting_language", "en").then(() => undefined),
      "setting_language",
      "en",
    ],
    ["spell checking", (p) => p.uncheck("#spellcheck_enabled"), "setting_spellcheck", "false"],
    [
      "the response display",
      (p) => p.selectOption("#response_display_mode", "complete").then(() => undefined),
      "setting_response_display_mode",
      "complete",
    ],
    [
      "the story so far",
      (p) => p.selectOption("#storyline_interval", "30").then(() => undefined),
      "setting_storyline",
      '{"enabled":true,"updateEveryMessages":30,"detailLevel":"balanced","verificationEnabled":true}',
    ],
    [
      "the story detail",
      (p) => p.selectOption("#storyline_detail", "detailed").then(() => undefined),
      "setting_storyline",
      '{"enabled":true,"updateEveryMessages":20,"detailLevel":"detailed","verificationEnabled":true}',
    ],
    [
      "the story check",
      (p) => p.uncheck("#storyline_verification"),
      "setting_storyline",
      '{"enabled":true,"updateEveryMessages":20,"detailLevel":"balanced","verificationEnabled":false}',
    ],
    [
      "the story switch",
      (p) => p.uncheck("#storyline_enabled"),
      "setting_storyline",
      '{"enabled":false,"updateEveryMessages":20,"detailLevel":"balanced","verificationEnabled":true}',
    ],
    [
      "the chat control layout",
      (p) => p.check('input[name="chat_control_layout"][value="double"]'),
      "setting_chat_control_layout",
      "double",
    ],
    [
      "the tool bar design",
      (p) => p.check('input[name="toolbar_layout"][value="grouped"]'),
      "setting_toolbar_layout",
      "grouped",
    ],
    [
      "the theme",
      (p) => p.click("#settings-section-appearance button"),
      "setting_light_mode",
      "true",
    ],
    [
      "the interface size",
      (p) => p.selectOption("#setting_ui_scale", "large").then(() => undefined),
      "setting_ui_scale",
      "large",
    ],
    ["the accent", (p) => p.fill("#setting_accent", "#22c55e"), "setting_accent", "#22c55e"],
    [
      "the chat font",
      (p) => p.selectOption("#setting_font", "Georgia, serif").then(() => undefined),
      "setting_font",
      "Georgia, serif",
    ],
    ["full screen", (p) => p.click('button[title="Alt + Enter"]'), "setting_fullscreen", "true"],
  ])("stores %s through the delayed save of all state", async (_name, operate, key, stored) => {
    await openSettings();
    await page.clock.runFor(1500);
    const before = (await batches()).length;
    await operate(page);
    await page.clock.runFor(999);
    expect(await batches()).toHaveLength(before);
    await page.clock.runFor(1);
    const written = await batches();
    expect(written).toHaveLength(before + 1);
    expect(written.at(-1)?.[key]).toBe(stored);
  });

  it("saves all state once, at once, when Escape closes it", async () => {
    await openSettings();
    await page.evaluate(() => {
      window.zantoHarness.state.appearance.accentColor.value = "#3b82f6";
    });
    const before = (await batches()).length;
    await page.keyboard.press("Escape");
    await page.clock.runFor(10);
    expect(await page.locator(".settings-modal").count()).toBe(0);
    const afterEscape = await batches();
    expect(afterEscape).toHaveLength(before + 1);
    expect(afterEscape.at(-1)?.setting_accent).toBe("#3b82f6");
    // A second Escape finds nothing to close. Closing is itself a change, but the delayed save
    // that follows finds every value stored already and writes nothing.
    await page.keyboard.press("Escape");
    await page.clock.runFor(3000);
    expect(await batches()).toEqual(afterEscape);
  });
});
