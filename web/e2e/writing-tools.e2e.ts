import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page, Route } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { fulfillJson, routeKobold } from "./kobold-route";
import { openStoredPage, StoredHost } from "./stored-host";

// The writing tools on the built page: the proofreader opened from the chat input, its limit,
// Escape while it waits for the model, and a scene deleted under its correction; the insert
// dialog in the middle of a chat and in a group chat; the message rewrite and the draft
// enhancer. KoboldCpp is played on its usual address by the test, which holds each completion
// until it lets it go.

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

interface PlayedKobold {
  completions: string[];
  /** Lets the held completions go with this reply text. */
  release: (text: string) => void;
}

async function playKobold(page: Page): Promise<PlayedKobold> {
  const held: Route[] = [];
  const kobold: PlayedKobold = {
    completions: [],
    release: (text) => {
      for (const route of held.splice(0)) {
        void fulfillJson(route, { choices: [{ message: { content: text } }] });
      }
    },
  };
  await routeKobold(page, {
    model: "koboldcpp/test-model",
    completion: (route) => {
      kobold.completions.push(route.request().postData() ?? "");
      held.push(route);
    },
  });
  return kobold;
}

const ONE_TURN = [{ role: "user", content: "Wo sind wir?" }];

async function startPage(
  turns: { role: string; content: string }[] = ONE_TURN,
  stored: Record<string, unknown> = {},
): Promise<{ page: Page; kobold: PlayedKobold; errors: string[] }> {
  const host = new StoredHost([
    ["setting_language", "de"],
    ["setting_player_input_mode", "classic"],
    ["setting_security_offer_seen", "true"],
    ["holma_rp_chat", JSON.stringify(turns)],
    ...Object.entries(stored).map(([key, value]): [string, string] => [
      key,
      typeof value === "string" ? value : JSON.stringify(value),
    ]),
  ]);
  let kobold: PlayedKobold | undefined;
  const { page, errors } = await openStoredPage(
    browser,
    server.url,
    host,
    { width: 1400, height: 900 },
    async (opened) => {
      kobold = await playKobold(opened);
    },
  );
  await page.locator("textarea.chat-input").waitFor();
  return { page, kobold: kobold!, errors };
}

async function proofreadInput(page: Page, text: string) {
  const input = page.locator("textarea.chat-input");
  await input.fill(text);
  const button = page.getByRole("button", { name: "✓ Text prüfen", exact: true });
  await expect.poll(() => button.isEnabled()).toBe(true);
  await button.click();
  await page.locator("#proofreader-title").waitFor();
}

const checkButton = (page: Page) =>
  page.locator(".proofreader-modal .dialog-buttons button").nth(1);

describe("the proofreader on the page", () => {
  it("stays open on Escape while it checks, then applies the correction to the input", async () => {
    const { page, kobold, errors } = await startPage();
    await proofreadInput(page, "hallo welt, wie gehts");
    await expect.poll(() => checkButton(page).isEnabled()).toBe(true);
    await checkButton(page).click();
    await expect.poll(() => kobold.completions.length).toBe(1);
    await expect.poll(() => checkButton(page).textContent()).toBe("Prüfung läuft …");

    await page.keyboard.press("Escape");
    expect(await page.locator("#proofreader-title").count()).toBe(1);

    kobold.release("<ZANTO_CORRECTED>Hallo Welt, wie geht's?</ZANTO_CORRECTED>");
    const result = page.locator(".proofreader-modal textarea").nth(1);
    await expect.poll(() => result.inputValue()).toBe("Hallo Welt, wie geht's?");
    await page.locator(".proofreader-modal .dialog-buttons button").nth(2).click();
    await page.locator("#proofreader-title").waitFor({ state: "detached" });
    expect(await page.locator("textarea.chat-input").inputValue()).toBe("Hallo Welt, wie geht's?");
    expect(errors).toEqual([]);
    await page.close();
  });

  it("sends 8,000 characters and refuses 8,001", async () => {
    const { page, kobold } = await startPage();
    await proofreadInput(page, "a".repeat(8_001));
    await expect.poll(() => checkButton(page).isEnabled()).toBe(true);
    await checkButton(page).click();
    await expect
      .poll(() => page.locator(".proofreader-modal [role=alert]").textContent())
      .toMatch(/^Der Text ist für eine einzelne Prüfung zu lang/);
    expect(kobold.completions).toEqual([]);

    await page.keyboard.press("Escape");
    await page.locator("#proofreader-title").waitFor({ state: "detached" });
    await proofreadInput(page, "a".repeat(8_000));
    await checkButton(page).click();
    await expect.poll(() => kobold.completions.length).toBe(1);
    kobold.release(`<ZANTO_CORRECTED>${"a".repeat(8_000)}</ZANTO_CORRECTED>`);
    await expect
      .poll(() => page.locator(".proofreader-modal [role=status]").textContent())
      .toBe("Die lokale KI hat keine Änderungen vorgeschlagen.");
    await page.close();
  });
});

describe("proofreading a scene", () => {
  it("refuses to apply once the scene was deleted and stays open with the correction", async () => {
    const scene = { id: "scene_quay", title: "Am Kai", content: "Möwen kreischen über dem kai." };
    const { page, kobold, errors } = await startPage(ONE_TURN, { holma_rp_scenebook: [scene] });
    await page.getByRole("button", { name: "📖 Szenen-Buch" }).click();
    const book = page.locator(".scene-book-modal");
    await book.getByRole("button", { name: "Am Kai" }).click();
    await book.locator(".scene-book-footer button", { hasText: "Text prüfen" }).click();
    await page.locator("#proofreader-title").waitFor();
    await checkButton(page).click();
    await expect.poll(() => kobold.completions.length).toBe(1);
    kobold.release("<ZANTO_CORRECTED>Möwen kreischen über dem Kai.</ZANTO_CORRECTED>");
    const apply = page.locator(".proofreader-modal .dialog-buttons button").nth(2);
    await expect.poll(() => apply.isEnabled()).toBe(true);

    // The scene goes while the proofreader holds its correction.
    await book.getByRole("button", { name: "🗑️ Löschen" }).evaluate((button: HTMLElement) => {
      button.click();
    });
    await page.locator(".app-dialog-primary").click();
    await expect.poll(() => book.locator(".scene-book-item").count()).toBe(0);

    await apply.click();
    await expect
      .poll(() => page.locator(".proofreader-modal [role=alert]").textContent())
      .toMatch(/^Das ursprüngliche Textfeld/);
    expect(await page.locator("#proofreader-title").count()).toBe(1);
    expect(await page.locator(".proofreader-modal textarea").nth(1).inputValue()).toBe(
      "Möwen kreischen über dem Kai.",
    );
    expect(await book.locator(".scene-book-item").count()).toBe(0);
    expect(errors).toEqual([]);
    await page.close();
  });
});

const THREE_TURNS = [
  { role: "user", content: "Wo sind wir?" },
  { role: "ai", content: "Am Hafen." },
  { role: "user", content: "Ich sehe mich um." },
];

const messageTexts = (page: Page) =>
  page.locator(".chat-history .message .message-text").allTextContents();

describe("message tools on the page", () => {
  it("inserts a player message in the middle with the timeline warning and no reply", async () => {
    const { page, kobold } = await startPage(THREE_TURNS);
    await expect.poll(() => messageTexts(page)).toHaveLength(3);
    await page.getByRole("button", { name: "✍️ Spielernachricht einfügen" }).first().click();
    const dialog = page.locator(".player-message-insert-modal");
    await dialog.waitFor();
    expect(await dialog.locator(".notice.warning").count()).toBe(1);
    await dialog.locator("textarea").fill("Ich nicke.");
    const buttons = dialog.locator(".dialog-buttons button");
    expect(await buttons.nth(2).isDisabled()).toBe(true);
    await buttons.nth(1).click();
    await dialog.waitFor({ state: "detached" });
    await expect
      .poll(() => messageTexts(page))
      .toEqual(["Wo sind wir?", "Ich nicke.", "Am Hafen.", "Ich sehe mich um."]);
    expect(kobold.completions).toEqual([]);
    await page.close();
  });

  it("inserts into a group chat at its end without offering a reply", async () => {
    const crew = {
      id: "chat_crew",
      title: "Lagerfeuer",
      isGroup: true,
      groupId: "crew",
      charId: null,
      messages: [{ role: "user", content: "Wer erzählt?" }],
    };
    const { page, kobold } = await startPage(ONE_TURN, {
      holma_rp_groups: [{ id: "crew", name: "Crew", charIds: [] }],
      holma_rp_chats_v2: [crew],
      holma_rp_active_chat: "chat_crew",
    });
    await expect.poll(() => messageTexts(page)).toEqual(["Wer erzählt?"]);
    // With the model ready, only the group keeps the reply button off.
    await expect
      .poll(() => page.locator(".status-bar .status-line").textContent())
      .toBe("🟢 KI ist einsatzbereit!");
    await page.getByRole("button", { name: "✍️ Spielernachricht einfügen" }).last().click();
    const dialog = page.locator(".player-message-insert-modal");
    await dialog.waitFor();
    expect(await dialog.locator(".notice.warning").count()).toBe(0);
    await dialog.locator("textarea").fill("Ich lege Holz nach.");
    const buttons = dialog.locator(".dialog-buttons button");
    expect(await buttons.nth(2).isDisabled()).toBe(true);
    await buttons.nth(1).click();
    await dialog.waitFor({ state: "detached" });
    await expect.poll(() => messageTexts(page)).toEqual(["Wer erzählt?", "Ich lege Holz nach."]);
    expect(kobold.completions).toEqual([]);
    await page.close();
  });

  it("rephrases the last player message and applies the alternative", async () => {
    const { page, kobold } = await startPage(THREE_TURNS);
    await expect.poll(() => messageTexts(page)).toHaveLength(3);
    await page.getByRole("button", { name: "✨ Neu formulieren" }).last().click();
    const dialog = page.locator(".message-rewrite-modal");
    await dialog.waitFor();
    expect(await dialog.locator(".rewrite-sender").textContent()).toBe("Spieler");
    expect(await dialog.textContent()).not.toContain("Achtung: Spätere KI-Antworten");
    const create = dialog.locator(".dialog-buttons button").nth(1);
    await expect.poll(() => create.isEnabled()).toBe(true);
    await create.click();
    await expect.poll(() => kobold.completions.length).toBe(1);
    kobold.release("Ich blicke mich um.");
    const apply = dialog.locator(".dialog-buttons button").nth(2);
    await expect.poll(() => apply.isEnabled()).toBe(true);
    await apply.click();
    await dialog.waitFor({ state: "detached" });
    await expect
      .poll(() => messageTexts(page))
      .toEqual(["Wo sind wir?", "Am Hafen.", "Ich blicke mich um."]);
    await page.close();
  });
});

describe("the chat input's writing-tool buttons", () => {
  it.each([
    {
      language: "de",
      proofread: "✓ Text prüfen",
      enhance: "✨ Ausarbeiten",
      tooltip: /^Die lokale Text-KI erweitert deinen noch nicht gesendeten Entwurf/,
    },
    {
      language: "en",
      proofread: "✓ Check text",
      enhance: "✨ Elaborate",
      tooltip: /^The local Text AI enriches your unsent draft with atmosphere\./,
    },
  ])(
    "read the tools' own texts in $language",
    async ({ language, proofread, enhance, tooltip }) => {
      const { page } = await startPage(ONE_TURN, { setting_language: language });
      const row = page.locator(".composer-row");
      await expect.poll(() => row.locator("button").allTextContents()).toContain(proofread);
      const enhancer = row.getByRole("button", { name: enhance, exact: true });
      expect(await enhancer.getAttribute("title")).toMatch(tooltip);
      expect(await row.getByRole("button", { name: proofread, exact: true }).count()).toBe(1);
      await page.close();
    },
  );
});

describe("the draft enhancer on the page", () => {
  it("elaborates a draft with two quoted passages and applies it with the speech unchanged", async () => {
    const { page, kobold, errors } = await startPage(THREE_TURNS);
    const draft = 'Ich trete vor. "Wer da?" Ich warte. „Antworte!“';
    await page.locator("textarea.chat-input").fill(draft);
    const open = page.getByRole("button", { name: "✨ Ausarbeiten", exact: true });
    await expect.poll(() => open.isEnabled()).toBe(true);
    await open.click();
    const dialog = page.locator(".player-draft-enhancer-modal");
    await dialog.waitFor();
    const create = dialog.locator(".dialog-buttons button").nth(1);
    await expect.poll(() => create.isEnabled()).toBe(true);
    await create.click();
    await expect.poll(() => kobold.completions.length).toBe(1);
    const sent = JSON.parse(kobold.completions[0] ?? "{}") as {
      messages: { content: string }[];
    };
    expect(sent.messages[1]?.content).toContain(
      "Ich trete vor. [[ZANTO_PROTECTED_DIALOGUE_1]] Ich warte. [[ZANTO_PROTECTED_DIALOGUE_2]]",
    );
    // The model rewrites the speech in quotes of its own; the draft's passages come back.
    kobold.release(
      "<ZANTO_EXPANDED>Ich trete langsam in das flackernde Licht der Laterne vor, die Hand am Mantel. " +
        '"Wer ist da?" Ich warte, lausche in die feuchte Stille hinein und halte den Atem an. ' +
        '"Antworte mir!"</ZANTO_EXPANDED>',
    );
    const apply = dialog.locator(".dialog-buttons button").nth(2);
    await expect.poll(() => apply.isEnabled()).toBe(true);
    await apply.click();
    await dialog.waitFor({ state: "detached" });
    const input = await page.locator("textarea.chat-input").inputValue();
    expect(input).toContain('vor, die Hand am Mantel. "Wer da?" Ich warte, lausche');
    expect(input.endsWith("„Antworte!“")).toBe(true);
    expect(errors).toEqual([]);
    await page.close();
  });
});
