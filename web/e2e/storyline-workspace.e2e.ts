import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page, Route } from "playwright-core";
import { fingerprintMessages, rangeFingerprint } from "../story";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { openStoredPage, StoredHost } from "./stored-host";

// The built page with a roleplay chat of 30 messages whose story covers the first nine, and
// KoboldCpp answering on its usual address: the story-so-far workspace opened from the tool
// bar, edited, cleared and restored, a held proposal reviewed, and an update that Escape does
// not interrupt and whose cancel leaves the story as it was.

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

function storeWith(storyline: Record<string, unknown>): Map<string, string> {
  return new Map([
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
  held: Route[];
}

/** KoboldCpp ready on its usual address; chat completions wait and are never answered. */
async function answerKobold(page: Page): Promise<Kobold> {
  const kobold: Kobold = { completions: 0, held: [] };
  const answers: Record<string, string> = {
    "/api/extra/version": '{"result":"KoboldCpp","version":"1.98.1"}',
    "/api/v1/model": '{"result":"koboldcpp/magnum-v4-12b-Q4_K_M"}',
    "/api/extra/true_max_context_length": '{"value":8192}',
  };
  await page.route("http://localhost:5001/**", async (route) => {
    const path = new URL(route.request().url()).pathname;
    if (path === "/v1/chat/completions") {
      kobold.completions += 1;
      kobold.held.push(route);
      return;
    }
    await route.fulfill({
      status: 200,
      headers: { "access-control-allow-origin": "*", "content-type": "application/json" },
      body: answers[path] ?? "{}",
    });
  });
  await page.route(/^http:\/\/127\.0\.0\.1:(8188|7851)\//, (route) =>
    route.abort("connectionrefused"),
  );
  return kobold;
}

async function openPage(store: Map<string, string>) {
  let kobold: Kobold | undefined;
  const opened = await openStoredPage(
    browser,
    server.url,
    new StoredHost(store),
    { width: 1280, height: 900 },
    async (page) => {
      kobold = await answerKobold(page);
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
