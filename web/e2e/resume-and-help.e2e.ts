import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { ANSWERED_OFFER, openStoredPage, StoredHost } from "./stored-host";
import { routeKobold } from "./kobold-route";

// The built page over a store kept by this test: the help opens at the section a help button
// names, its model guide keeps English cards under French headings and names the loaded model's
// family only while KoboldCpp is ready, and a new start over what the page saved reopens the help
// at its scroll offset, with the typed draft, the directory's search text and the open chat back;
// the lorebook with a typed lore draft, and then the theater, come back the same way.

let browser: Browser;
let server: PageServer;
const host = new StoredHost(
  new Map<string, string>([
    ["setting_language", "de"],
    ["setting_player_input_mode", "strict"],
    ["setting_security_offer_seen", "true"],
    [
      "holma_rp_lorebook",
      JSON.stringify([{ id: "lore_harbour", name: "Hafen", keywords: "Hafen" }]),
    ],
  ]),
  (name) => (name === "detect_hardware" ? { ok: HARDWARE } : undefined),
);
const { store } = host;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

const HARDWARE = {
  gpus: [],
  detection_complete: true,
  cpu_name: "Test CPU",
  cpu_logical_cores: 8,
  cpu_physical_cores: 4,
};

function startPage(): Promise<{ page: Page; errors: string[] }> {
  return openStoredPage(browser, server.url, host, { width: 1280, height: 720 });
}

/** The section's top below the help body's top edge, in pixels. */
function sectionGap(page: Page, id: string): Promise<number> {
  return page.evaluate((sectionId) => {
    const body = document.querySelector(".help-body");
    const section = document.getElementById(sectionId);
    if (!body || !section) return Number.NaN;
    return Math.round(section.getBoundingClientRect().top - body.getBoundingClientRect().top);
  }, id);
}

const storedResume = () =>
  JSON.parse(store.get("holma_rp_ui_resume_state") ?? "{}") as {
    workspace?: string;
    modelCatalogQuery?: string;
    userInput?: string;
    loreDraftText?: string;
    activeChatId?: string;
    scroll?: { help: number };
  };

describe("the help compendium", () => {
  it("opens at the section of the settings' help button, 16 px below the top", async () => {
    const { page, errors } = await startPage();
    await page.click(".tool-button:has-text('Einstellungen')");
    await page.locator("#settings_title").waitFor();
    await page.locator(".settings-header .context-help-button").click();
    await page.locator(".help-dialog").waitFor();
    await expect.poll(() => sectionGap(page, "section-7")).toBe(16);
    await expect(page.locator("#settings_title").count()).resolves.toBe(0);
    await page.keyboard.press("Escape");
    await page.locator(".help-dialog").waitFor({ state: "detached" });
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe("the settings' section headings", () => {
  it.each([
    {
      language: "de",
      button: "Einstellungen",
      security: "🔐 Passwortschutz & Verschlüsselung",
      storyline: "📜 Bisherige Handlung (Langzeitgedächtnis)",
    },
    {
      language: "en",
      button: "Settings",
      security: "🔐 Password protection & encryption",
      storyline: "📜 Story so far (long-term memory)",
    },
  ])("name the whole feature in $language", async ({ language, button, ...headings }) => {
    const host = new StoredHost([...ANSWERED_OFFER, ["setting_language", language]], (name) =>
      name === "detect_hardware" ? { ok: HARDWARE } : undefined,
    );
    const { page, errors } = await openStoredPage(browser, server.url, host);
    await page.click(`.tool-button:has-text('${button}')`);
    await page.locator("#settings_title").waitFor();
    await expect(page.locator("#settings-section-security h3").textContent()).resolves.toBe(
      headings.security,
    );
    await expect(page.locator("#settings-section-storyline h3").textContent()).resolves.toBe(
      headings.storyline,
    );
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe("the help's story-so-far and branch sections", () => {
  it.each([
    {
      language: "de",
      button: "Hilfe",
      storyline: "9. Bisherige Handlung (Langzeitgedächtnis)",
      branches: "13. Antwortvarianten, Checkpoints und Zweige",
      step: "Ein Checkpoint speichert Nachrichten und Varianten, bisherige Handlung, Szenenbild, aktive Location und chatspezifische Lore-Zustände gemeinsam.",
    },
    {
      language: "en",
      button: "Help",
      storyline: "9. Story so far (long-term memory)",
      branches: "13. Response variants, checkpoints, and branches",
      step: "A checkpoint stores messages and variants, Story so far, scene image, active location, and chat-specific lore state.",
    },
  ])("carry their titles and steps in $language", async ({ language, button, ...texts }) => {
    const host = new StoredHost([...ANSWERED_OFFER, ["setting_language", language]], (name) =>
      name === "detect_hardware" ? { ok: HARDWARE } : undefined,
    );
    const { page, errors } = await openStoredPage(browser, server.url, host);
    await page.click(`.tool-button:has-text('${button}')`);
    await page.locator("#section-13").waitFor();
    await expect(page.locator("#section-9 h3").textContent()).resolves.toBe(texts.storyline);
    await expect(page.locator("#section-13 h3").textContent()).resolves.toBe(texts.branches);
    await expect(page.locator("#section-13 li").allTextContents()).resolves.toContain(texts.step);
    expect(errors).toEqual([]);
    await page.close();
  });
});

/** KoboldCpp on its usual address, answering while `kobold.up` holds; the helpers are absent. */
async function answerKobold(page: Page, kobold: { up: boolean }) {
  await routeKobold(page, { up: () => kobold.up });
}

describe("the help's model guide", () => {
  it("reads French headings over the English model cards", async () => {
    const french = new StoredHost([...ANSWERED_OFFER, ["setting_language", "fr"]]);
    const { page, errors } = await openStoredPage(browser, server.url, french);
    await page.click(".tool-button:has-text('Aide')");
    const card = page.locator("#section-1 .help-model-card").first();
    await card.waitFor();
    await expect(page.locator("#section-1 h3").textContent()).resolves.toBe(
      "1. Configurer et démarrer l’IA texte (Koboldcpp)",
    );
    await expect(card.locator(".help-model-hardware").textContent()).resolves.toBe(
      "4 GB VRAM · smallest practical starting point",
    );
    await expect(card.locator("button").textContent()).resolves.toBe(
      "↗ Open GGUF files on Hugging Face",
    );
    expect(errors).toEqual([]);
    await page.close();
  });

  it("names the loaded model's family only while KoboldCpp is ready", async () => {
    const kobold = { up: true };
    const { page, errors } = await openStoredPage(
      browser,
      server.url,
      new StoredHost(ANSWERED_OFFER),
      { width: 1280, height: 900 },
      (opened) => answerKobold(opened, kobold),
    );
    const serverButton = page.locator(".server-button");
    const callout = page.locator(".help-current-family");
    const openHelp = async () => {
      await page.click(".tool-button:has-text('Hilfe')");
      await page.locator("#section-1").waitFor();
    };
    await expect.poll(() => serverButton.textContent()).toBe("🛑 KI Stoppen");
    await openHelp();
    await expect(callout.textContent()).resolves.toBe(
      "Familie: Magnum 12B · Mistral Nemo magnum-v4-12b-Q4_K_M",
    );
    await page.keyboard.press("Escape");

    // While a stop waits for the still-answering server, the model is known but not ready.
    await serverButton.click();
    await page.click(".app-dialog-primary");
    await expect.poll(() => serverButton.textContent()).toBe("🛑 Beende KI...");
    await openHelp();
    await expect(callout.count()).resolves.toBe(0);
    await expect(serverButton.textContent()).resolves.toBe("🛑 Beende KI...");

    kobold.up = false;
    await expect.poll(() => serverButton.textContent()).toBe("⚙️ KI Starten");
    expect(errors).toEqual([]);
    await page.close();
  });
});

describe("a new start", () => {
  it("reopens the help at its offset with the draft, the search text and the open chat", async () => {
    const first = await startPage();
    await first.page.locator("textarea.chat-input").fill("Ein halber Gedanke");
    await first.page.click(".tool-button:has-text('Hilfe')");
    await first.page.locator(".help-dialog").waitFor();
    const search = first.page.locator(".help-search input");
    await search.scrollIntoViewIfNeeded();
    const offset = await first.page.evaluate(
      () => document.querySelector(".help-body")?.scrollTop ?? -1,
    );
    expect(offset).toBeGreaterThan(0);
    await search.fill("qwen");
    await expect.poll(() => storedResume().modelCatalogQuery).toBe("qwen");
    expect(storedResume()).toMatchObject({
      workspace: "help",
      userInput: "Ein halber Gedanke",
      scroll: { help: offset },
    });
    const chatId = storedResume().activeChatId;
    expect(first.errors).toEqual([]);
    await first.page.close();

    const second = await startPage();
    await second.page.locator(".help-dialog").waitFor();
    await expect
      .poll(() => second.page.evaluate(() => document.querySelector(".help-body")?.scrollTop ?? -1))
      .toBe(offset);
    await expect(second.page.locator(".help-search input").inputValue()).resolves.toBe("qwen");
    await second.page.keyboard.press("Escape");
    await expect(second.page.locator("textarea.chat-input").inputValue()).resolves.toBe(
      "Ein halber Gedanke",
    );
    expect(storedResume().activeChatId).toBe(chatId);
    expect(second.errors).toEqual([]);
    await second.page.close();
  });
});

describe("a new start after the lorebook and the theater", () => {
  it("reopens the lorebook with its typed draft, then the theater", async () => {
    const draft = "Nebel über dem Hafen";
    const first = await startPage();
    await first.page.click(".profile-tab:has-text('Lore')");
    await first.page.locator(".lorebook-overlay").waitFor();
    await first.page.click(".lore-draft-generator button:has-text('Stichpunkten')");
    await first.page.locator(".lore-draft-panel textarea").fill(draft);
    await expect.poll(() => storedResume().loreDraftText).toBe(draft);
    expect(storedResume().workspace).toBe("lore-book");
    expect(first.errors).toEqual([]);
    await first.page.close();

    const second = await startPage();
    await second.page.locator(".lorebook-overlay").waitFor();
    await expect(second.page.locator(".lore-draft-panel textarea").inputValue()).resolves.toBe(
      draft,
    );
    await second.page.click(".lorebook-overlay .dialog-save-close");
    await second.page.locator(".lorebook-overlay").waitFor({ state: "detached" });
    await second.page.click(".tool-button:has-text('Theater')");
    await second.page.locator(".theater-workspace").waitFor();
    await expect.poll(() => storedResume().workspace).toBe("theater");
    expect(second.errors).toEqual([]);
    await second.page.close();

    const third = await startPage();
    await third.page.locator(".theater-workspace").waitFor();
    await expect(third.page.locator(".lorebook-overlay").count()).resolves.toBe(0);
    expect(storedResume().loreDraftText).toBe(draft);
    expect(third.errors).toEqual([]);
    await third.page.close();
  });
});
