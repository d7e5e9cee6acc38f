import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page, Route } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";
import { fulfillStream, routeKobold } from "./kobold-route";
import { ANSWERED_OFFER, openStoredPage, StoredHost } from "./stored-host";

// The AI theater on the built page with KoboldCpp answered on its usual address: an automatic
// run of three turns with its marks, and a run that the user follows, stops following and stops.

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

function role(id: string, name: string) {
  return { id, name, prompt: `${name} ist Gast in der Kneipe.` };
}

function storedSession(change: Record<string, unknown>) {
  return {
    id: "theater_e2e",
    title: "Hafenabend",
    scenario: "Ein verregneter Abend in einer kleinen Hafenkneipe am Ende der Welt.",
    openingText: "Die Tür knarrt, als ein Fremder im nassen Mantel hereinkommt.",
    roles: [role("r_a", "Anna"), role("r_b", "Ben")],
    autoPlay: true,
    ...change,
  };
}

async function startPage(session: Record<string, unknown>) {
  const host = new StoredHost([
    ...ANSWERED_OFFER,
    ["holma_rp_theater_sessions", JSON.stringify([session])],
    ["holma_rp_active_theater_session", "theater_e2e"],
  ]);
  const completions = { count: 0 };
  const { page, errors } = await openStoredPage(
    browser,
    server.url,
    host,
    { width: 1400, height: 900 },
    (opened) =>
      routeKobold(opened, {
        model: "koboldcpp/test-model",
        completion: (route) => answerCompletion(route, completions),
      }),
  );
  return { page, errors, completions, saved: host.store };
}

/** Each completion streams the next numbered turn. */
function answerCompletion(route: Route, completions: { count: number }) {
  completions.count += 1;
  const text = `<ZANTO_TURN>Beitrag Nummer ${String(completions.count)} klingt durch den Raum.</ZANTO_TURN>`;
  return fulfillStream(route, [text], true);
}

async function openTheater(page: Page) {
  await page
    .getByRole("button", { name: /Theater/ })
    .first()
    .click();
  await expect.poll(() => page.locator(".theater-workspace").count()).toBe(1);
}

const status = (page: Page) => page.locator(".theater-control-panel .theater-status").textContent();

describe("the theater on the page", () => {
  it("plays an automatic run of three turns, and Escape closes the theater with a save", async () => {
    const { page, errors, saved } = await startPage(storedSession({ maxAutoTurns: 3, delayMs: 0 }));
    await openTheater(page);
    await page.getByRole("button", { name: "🎬 Zur Bühne" }).click();
    await page
      .locator(".theater-control-panel")
      .getByRole("button", { name: "▶ Automatik starten" })
      .click();
    await expect
      .poll(() => status(page))
      .toBe("Die Automatik hat ihr eingestelltes Beitragslimit erreicht.");
    expect(await page.locator("[data-theater-message-id]").count()).toBe(3);
    expect(await page.locator(".theater-run-divider").count()).toBe(1);
    expect(await page.locator(".theater-run-progress").textContent()).toBe(
      "Automatiklauf: 3 / 3 · Beiträge 1–3",
    );
    await page.screenshot({ path: "/tmp/theater-stage.png" });

    await page.keyboard.press("Escape");
    await expect.poll(() => page.locator(".theater-workspace").count()).toBe(0);
    const sessions = JSON.parse(saved.get("holma_rp_theater_sessions") ?? "[]") as {
      messages: { autoRunIndex: number }[];
    }[];
    expect(sessions[0]?.messages.map((message) => message.autoRunIndex)).toEqual([1, 2, 3]);
    expect(errors).toEqual([]);
    await page.close();
  });

  // 400 earlier turns are more than the history draws at once.
  it.each([40, 400])(
    "pauses following on a scroll of 5 px, not 4 px, and a stop in the pause ends the run (%i earlier turns)",
    async (earlierTurns) => {
      const earlier = Array.from({ length: earlierTurns }, (_, index) => ({
        id: `m_${String(index)}`,
        roleId: index % 2 === 0 ? "r_a" : "r_b",
        content: `Frühere Zeile ${String(index)}: Regen trommelt gegen die Scheiben der Kneipe.`,
      }));
      const { page, errors, completions } = await startPage(
        storedSession({ maxAutoTurns: 3, delayMs: 30_000, messages: earlier }),
      );
      await openTheater(page);
      await page
        .locator(".theater-control-panel")
        .getByRole("button", { name: "▶ Automatik starten" })
        .click();
      const lastTurnId = () =>
        page.locator("[data-theater-message-id]").last().getAttribute("data-theater-message-id");
      await expect.poll(lastTurnId).not.toMatch(/^m_\d+$/);
      const history = page.locator(".theater-history");
      // Resolves once the page has handled the scroll event and drawn the next two frames.
      const scrollUp = (pixels: number) =>
        history.evaluate(
          (element, by) =>
            new Promise<void>((resolve) => {
              element.addEventListener(
                "scroll",
                () => {
                  requestAnimationFrame(() => {
                    requestAnimationFrame(() => {
                      resolve();
                    });
                  });
                },
                { once: true },
              );
              element.scrollTop -= by;
            }),
          pixels,
        );
      const paused = () => page.locator(".theater-follow-paused").count();
      await expect
        .poll(() => history.evaluate((element) => element.scrollTop))
        .toBeGreaterThan(100);
      await scrollUp(4);
      expect(await paused()).toBe(0);
      await scrollUp(5);
      await expect.poll(paused).toBe(1);

      await page.locator(".theater-control-panel").getByRole("button", { name: "■ STOPP" }).click();
      await expect
        .poll(() => status(page))
        .toBe("Gestoppt. Du kannst korrigieren oder per Klick fortfahren.");
      expect(completions.count).toBe(1);
      expect(
        await page
          .locator("[data-theater-message-id]:not([data-theater-message-id^='m_'])")
          .count(),
      ).toBe(1);
      expect(errors).toEqual([]);
      await page.close();
    },
  );
});
