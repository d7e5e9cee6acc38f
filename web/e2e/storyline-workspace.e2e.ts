import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page, Route } from "playwright-core";
import { fingerprintMessages, rangeFingerprint } from "../story";
import { germanText } from "../story/german-text-fixture";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { openStoredPage, StoredHost } from "./stored-host";
import { fulfillJson, fulfillStream, routeKobold } from "./kobold-route";

// The built page with a roleplay chat of 30 messages whose story covers the first nine, and
// KoboldCpp answering on its usual address: the story-so-far workspace opened from the tool
// bar, edited, cleared and restored, a held proposal reviewed, and an update that Escape does
// not interrupt and whose cancel leaves the story as it was; then the 31st turn, whose reply is
// held while the story is updated, and the notice that tells how that update ended.

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

const STORY = "Mara kommt in die Taverne und fragt den Wirt nach der alten Truhe im Keller.";
const MESSAGES = Array.from({ length: 30 }, (_, index) => ({
  role: index % 2 === 0 ? ("user" as const) : ("ai" as const),
  content: `Mara und der Wirt sprechen zum ${index + 1}. Mal über die alte Truhe im Keller.`,
  charId: index % 2 === 0 ? null : "c1",
}));

function storedStoryline(change: Record<string, unknown> = {}) {
  return {
    privacyVersion: 1,
    text: STORY,
    language: "de",
    coveredMessageCount: 9,
    sourceFingerprint: fingerprintMessages(MESSAGES, 9),
    verificationStatus: "verified",
    segments: [
      {
        id: "S1-9",
        startMessageIndex: 0,
        endMessageIndex: 9,
        sourceFingerprint: rangeFingerprint(MESSAGES, 0, 9),
        summary: STORY,
        events: [],
        currentState: "",
      },
    ],
    ...change,
  };
}

function storeWith(
  storyline: Record<string, unknown>,
  settings: readonly [string, string][] = [],
): Map<string, string> {
  return new Map([
    ...settings,
    ["setting_language", "de"],
    ["setting_player_input_mode", "classic"],
    ["setting_security_offer_seen", "true"],
    ["holma_rp_chars", JSON.stringify([{ id: "c1", name: "Wirt" }])],
    ["holma_rp_players", JSON.stringify([{ id: "p1", name: "Mara" }])],
    [
      "holma_rp_chats_v2",
      JSON.stringify([
        {
          id: "chat1",
          title: "Die Truhe",
          mode: "roleplay",
          charId: "c1",
          playerId: "p1",
          messages: MESSAGES,
          storyline,
        },
      ]),
    ],
    ["holma_rp_active_chat", "chat1"],
  ]);
}

interface Kobold {
  completions: number;
  /** Completions left waiting, oldest first, for the test to answer or leave. */
  held: Route[];
}

const CORS = { "access-control-allow-origin": "*" };

/** A streamed chat reply of one piece. */
const streamedReply = (route: Route, text: string) => fulfillStream(route, [text], true);

/** A story request's answer whose content is `content`. */
const storyAnswer = (route: Route, content: string) =>
  fulfillJson(route, { choices: [{ message: { content }, finish_reason: "stop" }] });

/**
 * KoboldCpp ready on its usual address. Chat completions wait and are never answered, except
 * that streamed chat replies take the next of `replies` at once while there is one.
 */
async function answerKobold(page: Page, replies: string[]): Promise<Kobold> {
  const kobold: Kobold = { completions: 0, held: [] };
  await routeKobold(page, {
    completion: (route) => {
      kobold.completions += 1;
      const body = route.request().postDataJSON() as { stream?: boolean } | null;
      const streamed = body?.stream === true;
      const reply = streamed ? replies.shift() : undefined;
      if (reply !== undefined) return streamedReply(route, reply);
      kobold.held.push(route);
    },
  });
  return kobold;
}

/** With `replies`, chat replies are answered and the page runs on a clock the test can stop. */
async function openPage(store: Map<string, string>, replies?: string[]) {
  let kobold: Kobold | undefined;
  const opened = await openStoredPage(
    browser,
    server.url,
    new StoredHost(store),
    { width: 1280, height: 900 },
    async (page) => {
      kobold = await answerKobold(page, replies ?? []);
      if (replies) await page.clock.install();
    },
  );
  if (!kobold) throw new Error("the model server was not played");
  return { ...opened, kobold };
}

const workspace = (page: Page) => page.locator(".storyline-workspace");

async function openWorkspace(page: Page) {
  await page
    .getByRole("button", { name: /Bisherige Handlung/ })
    .first()
    .click();
  await workspace(page).waitFor();
}

const saveAndClose = (page: Page) =>
  workspace(page).getByRole("button", { name: "Speichern & Schließen" }).click();

describe("the story-so-far workspace", () => {
  it("saves an edit as reviewed by hand, clears and restores", async () => {
    const { page, errors } = await openPage(storeWith(storedStoryline()));
    await openWorkspace(page);
    await expect
      .poll(() => workspace(page).locator(".storyline-status").first().textContent())
      .toBe("✓ Aktuell und im KI-Kontext aktiv");
    await page.locator("#storyline_draft").fill(`${STORY} Der Wirt schweigt.`);
    await saveAndClose(page);
    await workspace(page).waitFor({ state: "detached" });
    await openWorkspace(page);
    await expect
      .poll(() => workspace(page).locator(".storyline-status").first().textContent())
      .toBe("ℹ️ Manuell geprüft oder bearbeitet und im KI-Kontext aktiv.");

    await workspace(page).getByRole("button", { name: "Zusammenfassung leeren" }).click();
    await page.getByRole("button", { name: "Bestätigen" }).click();
    await expect.poll(() => page.locator("#storyline_draft").inputValue()).toBe("");
    await workspace(page)
      .getByRole("button", { name: "↶ Vorherigen Stand wiederherstellen" })
      .click();
    await expect
      .poll(() => page.locator("#storyline_draft").inputValue())
      .toBe(`${STORY} Der Wirt schweigt.`);
    await expect
      .poll(() => workspace(page).locator(".storyline-notice").textContent())
      .toBe("Der vorherige Stand wurde wiederhergestellt.");
    expect(errors).toEqual([]);
    await page.close();
  });

  it("shows a held proposal's finding as claim and evidence, and discards it", async () => {
    const proposal = "Mara öffnet die alte Truhe im Keller und findet einen Brief ihrer Mutter.";
    const { page } = await openPage(
      storeWith(
        storedStoryline({
          pendingText: proposal,
          pendingLanguage: "de",
          pendingReason: "warning",
          pendingCoveredMessageCount: 18,
          pendingSourceFingerprint: fingerprintMessages(MESSAGES, 18),
          verificationStatus: "warning",
          warnings: [
            {
              claim: "Mara kam 1987 an.",
              evidence: "Mara kam gestern an.",
              reason: "contradiction",
              confidence: 0.9,
            },
          ],
        }),
      ),
    );
    await openWorkspace(page);
    await expect
      .poll(() => workspace(page).locator(".storyline-finding").textContent())
      .toBe("Inhaltlicher Widerspruch gefunden„Mara kam 1987 an.“ ↔ „Mara kam gestern an.“");
    expect(await workspace(page).locator(".storyline-pending").inputValue()).toBe(proposal);
    await workspace(page).getByRole("button", { name: "Vorschlag verwerfen" }).click();
    await expect.poll(() => workspace(page).locator(".storyline-proposal").count()).toBe(0);
    expect(await page.locator("#storyline_draft").inputValue()).toBe(STORY);
    await page.close();
  });

  // A proposal in another language than the interface's never reaches the accept button: the
  // workspace drops it with the language notice as it opens, and the story stays.
  it("refuses an English proposal under the German interface", async () => {
    const store = storeWith(
      storedStoryline({
        pendingText: "Mara opens the old chest in the cellar and finds a letter from her mother.",
        pendingLanguage: "en",
        pendingReason: "warning",
        pendingCoveredMessageCount: 18,
        pendingSourceFingerprint: fingerprintMessages(MESSAGES, 18),
      }),
    );
    const { page } = await openPage(store);
    await openWorkspace(page);
    await expect
      .poll(() => workspace(page).locator(".storyline-status").first().textContent())
      .toBe(
        "⚠️ Die bisherige Handlung enthielt Text außerhalb der gewählten Sprache Deutsch. Sie wurde aus dem aktiven KI-Kontext entfernt und als früherer Stand gesichert. Erstelle sie einmal vollständig aus dem Chat neu.",
      );
    expect(await workspace(page).locator(".storyline-proposal").count()).toBe(0);
    expect(await page.locator("#storyline_draft").inputValue()).toBe(STORY);
    await saveAndClose(page);
    await expect
      .poll(() => {
        const chats = JSON.parse(store.get("holma_rp_chats_v2") ?? "[]") as {
          storyline: { text: string; pendingText: string; coveredMessageCount: number };
        }[];
        return chats[0]?.storyline;
      })
      .toMatchObject({ text: STORY, pendingText: "", coveredMessageCount: 9 });
    await page.close();
  });

  it("ignores Escape while an update runs, and a cancel leaves the story as it was", async () => {
    const store = storeWith(storedStoryline());
    const { page, kobold } = await openPage(store);
    await openWorkspace(page);
    const update = workspace(page).getByRole("button", { name: "Jetzt aktualisieren" });
    await expect.poll(() => update.isEnabled()).toBe(true);
    await update.click();
    await expect.poll(() => kobold.completions).toBe(1);
    await expect
      .poll(() => workspace(page).locator(".ai-progress-detail").textContent())
      .toContain("Abschnitt 1/1 wird zusammengefasst …");
    await page.keyboard.press("Escape");
    expect(await workspace(page).isVisible()).toBe(true);

    await workspace(page)
      .getByRole("button", { name: /Abbrechen/ })
      .click();
    await expect.poll(() => workspace(page).locator(".ai-progress").count()).toBe(0);
    await saveAndClose(page);
    await workspace(page).waitFor({ state: "detached" });
    await expect
      .poll(() => {
        const chats = JSON.parse(store.get("holma_rp_chats_v2") ?? "[]") as {
          storyline: { text: string; coveredMessageCount: number; lastError: string };
        }[];
        return chats[0]?.storyline;
      })
      .toMatchObject({ text: STORY, coveredMessageCount: 9, lastError: "" });
    await page.close();
  });
});

const HELD_REPLY = "Der Wirt stellt dir einen Krug hin.";
const EVERY_20_UNCHECKED: [string, string][] = [
  [
    "setting_storyline",
    JSON.stringify({ enabled: true, updateEveryMessages: 20, verificationEnabled: false }),
  ],
];
const SUCCEEDED =
  "✓ Handlungsaktualisierung abgeschlossen. Die zurückgehaltene KI-Antwort ist jetzt sichtbar.";
const FAILED =
  "⚠ Handlungsaktualisierung fehlgeschlagen. Die KI-Antwort wurde trotzdem angezeigt; die Automatik ist bis zu einem manuellen Versuch unter „Bisherige Handlung“ pausiert.";

async function send(page: Page, text: string) {
  await expect
    .poll(() => page.locator(".status-bar .status-line").first().textContent())
    .toBe("🟢 KI ist einsatzbereit!");
  await page.locator(".chat-input").fill(text);
  await page.locator(".btn-send").click();
}

/** The flow row beside the input; "" while it is not shown. */
const flowText = async (page: Page) =>
  (await page.locator(".storyline-flow-text").allTextContents()).join("");

const lastMessage = (page: Page) => page.locator(".message .message-text").last().textContent();

function storedChat(store: Map<string, string>) {
  return (
    JSON.parse(store.get("holma_rp_chats_v2") ?? "[]") as {
      messages: { content: string }[];
      storyline: { coveredMessageCount: number; lastError: string };
    }[]
  )[0];
}

describe("a reply held for the story's update", () => {
  it("appears when the update ends, with a notice that goes after 7 s", async () => {
    const store = storeWith(storedStoryline(), EVERY_20_UNCHECKED);
    const { page, kobold, errors } = await openPage(store, [HELD_REPLY]);
    await send(page, "Was steht in dem Brief?");
    await expect
      .poll(() => flowText(page))
      .toBe(
        "Schritt 2/2 · Abschnitt 1/1 wird zusammengefasst … Die fertige KI-Antwort wird bis zum Abschluss zurückgehalten.",
      );
    expect(await lastMessage(page)).toBe("Was steht in dem Brief?");

    // From here on the page's time moves only when the test advances it.
    await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1_000);
    const [section] = kobold.held;
    if (!section) throw new Error("the section was not asked for");
    await storyAnswer(section, JSON.stringify({ summary: germanText(300) }));
    await expect.poll(() => flowText(page)).toBe(SUCCEEDED);
    expect(await lastMessage(page)).toBe(HELD_REPLY);
    await page.clock.runFor(6_999);
    expect(await flowText(page)).toBe(SUCCEEDED);
    await page.clock.runFor(1);
    await expect.poll(() => page.locator(".storyline-flow").count()).toBe(0);
    await expect.poll(() => storedChat(store)?.storyline.coveredMessageCount).toBe(20);
    expect(errors).toEqual([]);
    await page.close();
  });

  it("warns when the update fails, and holds no further reply", async () => {
    const store = storeWith(storedStoryline(), EVERY_20_UNCHECKED);
    const { page, kobold } = await openPage(store, [HELD_REPLY]);
    await send(page, "Was steht in dem Brief?");
    await expect.poll(() => kobold.held.length).toBe(1);
    await kobold.held[0]?.fulfill({ status: 503, headers: CORS, body: "busy" });
    await expect.poll(() => flowText(page)).toBe(FAILED);
    expect(await lastMessage(page)).toBe(HELD_REPLY);
    await expect
      .poll(() => storedChat(store)?.storyline.lastError)
      .toMatch(/ Die automatische Handlungsaktualisierung ist für diesen Chat pausiert\./);

    // Thirty-three messages: an update would be due again, were the chat not paused.
    await send(page, "Und dann?");
    await expect.poll(() => kobold.held.length).toBe(2);
    expect(await flowText(page)).toBe("");
    const [, reply] = kobold.held;
    if (!reply) throw new Error("the reply was not asked for");
    await streamedReply(reply, "Er zuckt mit den Schultern.");
    await expect.poll(() => lastMessage(page)).toBe("Er zuckt mit den Schultern.");
    expect(await flowText(page)).toBe("");
    // Nor does the update that follows an ordinary reply start.
    await page.clock.runFor(1_000);
    expect(await flowText(page)).toBe("");
    expect(kobold.completions).toBe(3);
    await page.close();
  });
});
