import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { servePage, type PageServer } from "./page-server";

// The lorebook's online view on the whole page, used as the user does, with the lore service's
// commands answered in the page: a full public catalogue with its filters and hostile texts, the
// account link at the service's pace on the page's own clock, and an older plain lore file loaded
// with its notes.

interface LoreCall {
  name: string;
  args: Record<string, unknown>;
  at: number;
}

declare global {
  interface Window {
    loreOnline: { replies: Record<string, unknown[]>; readonly calls: LoreCall[] };
  }
}

const HOSTILE = "<img src=x onerror=alert(1)>";
const CATALOG_LANGUAGES = ["de", "de-ch", "mul", "mul-x", "en"];
const CLOCK_START = Date.parse("2026-12-18T10:00:00Z");

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("loreOnlineFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

/**
 * The page's lorebook with the lore commands answering `replies`, on the online view unless
 * `online` is false; `clock` installs the page's fake clock.
 */
async function openPage(replies: Record<string, unknown[]>, { clock = false, online = true } = {}) {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("dialog", (dialog) => {
    errors.push(`native dialog: ${dialog.message()}`);
    void dialog.dismiss();
  });
  if (clock) await page.clock.install({ time: CLOCK_START });
  await page.goto(server.url);
  await page.evaluate((given) => {
    window.loreOnline.replies = given;
  }, replies);
  await page.getByRole("tab", { name: "📚 Lore" }).click();
  if (online) await page.getByRole("button", { name: "🌐 zanto.example-Lore" }).click();
  return { page, errors };
}

const calls = (page: Page, name: string) =>
  page.evaluate((wanted) => window.loreOnline.calls.filter((call) => call.name === wanted), name);
const counter = (page: Page) => page.locator(".lore-online-tab-head .muted").textContent();
const errorLine = (page: Page) => page.locator(".lore-online-error").textContent();

function catalog(rows: number) {
  return JSON.stringify({
    format: "zanto-lore-catalog",
    formatVersion: 1,
    entries: Array.from({ length: rows }, (_, index) => ({
      id: `catalog_${String(index).padStart(5, "0")}`,
      name: index === 0 ? HOSTILE : `Eintrag ${String(index)}`,
      keywords: index === 0 ? HOSTILE : "",
      author: index === 0 ? HOSTILE : "Leser",
      language: CATALOG_LANGUAGES[index % CATALOG_LANGUAGES.length],
    })),
  });
}

describe("the public catalogue", () => {
  it("filters 2,000 rows, draws every one as the list scrolls and shows names as text", async () => {
    const { page, errors } = await openPage({
      list_web_lore: [catalog(2_000)],
      lore_account_status: ['{"connected":false}'],
    });
    await expect.poll(() => counter(page)).toBe("800 von 2000 Einträgen sichtbar");
    const language = page.getByLabel("Sprache der Lore");
    await language.selectOption("mul");
    await expect.poll(() => counter(page)).toBe("400 von 2000 Einträgen sichtbar");
    expect(await page.locator(".lore-online-card-kind").first().textContent()).toBe(
      "📖 ALLGEMEINES LORE · 🌐 Mehrsprachig",
    );

    await language.selectOption("all");
    const search = page.getByLabel("Katalog durchsuchen");
    await search.fill("eintrag 1999");
    await expect.poll(() => counter(page)).toBe("1 von 2000 Einträgen sichtbar");
    await search.fill("");
    await expect.poll(() => counter(page)).toBe("2000 von 2000 Einträgen sichtbar");
    const names = page.locator(".lore-online-card-name");
    expect(await names.first().textContent()).toBe(HOSTILE);
    expect(await names.count()).toBeLessThan(2_000);
    await expect
      .poll(async () => {
        await page.locator(".lore-online").evaluate((view) => {
          view.scrollTo(0, view.scrollHeight);
        });
        return names.count();
      })
      .toBe(2_000);
    expect(await names.last().textContent()).toBe("Eintrag 1999");
    expect(await page.locator("img[src=x]").count()).toBe(0);
    expect(errors).toEqual([]);
  });
});

describe("the account link", () => {
  const begin = (fields: Record<string, unknown>) =>
    JSON.stringify({ device_code: "dev", user_code: "ABCD-EF23", expires_in: 600, ...fields });

  async function connect(begun: string) {
    const opened = await openPage(
      {
        lore_account_status: ['{"connected":false}'],
        begin_lore_account_link: [begun],
        poll_lore_account_link: [
          '{"status":"pending"}',
          JSON.stringify({ status: "connected", display_name: HOSTILE }),
        ],
      },
      { clock: true },
    );
    const { page } = opened;
    await page.getByRole("tab", { name: /Eigenen Eintrag veröffentlichen/ }).click();
    // From here on the page's time moves only when the test moves it.
    await page.clock.pauseAt(CLOCK_START + 60_000);
    await page.getByRole("button", { name: "🔐 Konto verbinden" }).click();
    return opened;
  }

  it.each([
    [1, 3_000],
    [undefined, 5_000],
  ])("with interval %s polls every %i ms until connected", async (interval, pace) => {
    const { page, errors } = await connect(begin({ interval }));
    await expect
      .poll(() => page.locator(".lore-online-link-code code").textContent())
      .toBe("ABCD-EF23");
    await page.clock.runFor(pace - 1);
    expect(await calls(page, "poll_lore_account_link")).toEqual([]);
    await page.clock.runFor(1);
    await page.clock.runFor(pace);
    const polls = await calls(page, "poll_lore_account_link");
    expect(polls.map((call) => call.at - polls[0]!.at)).toEqual([0, pace]);
    expect(polls.map((call) => call.args)).toEqual([{ deviceCode: "dev" }, { deviceCode: "dev" }]);
    await expect
      .poll(() => page.getByText(/^Sicher verbunden als/).textContent())
      .toBe(`Sicher verbunden als ${HOSTILE}.`);
    expect(await page.locator(".lore-online-link-code").count()).toBe(0);
    expect(await page.locator("img[src=x]").count()).toBe(0);
    expect(errors).toEqual([]);
  });

  it.each([{ expires_in: 30 }, { expires_in: 1_000 }, { user_code: "abcd-ef23" }])(
    "refuses the link code of %j and polls nothing",
    async (fields) => {
      const { page } = await connect(begin(fields));
      await expect
        .poll(() => errorLine(page))
        .toBe("⚠️ zanto.example hat keinen gültigen Verbindungscode geliefert.");
      await page.clock.runFor(10_000);
      expect(await calls(page, "poll_lore_account_link")).toEqual([]);
      expect(await page.getByRole("button", { name: "🔐 Konto verbinden" }).isEnabled()).toBe(true);
    },
  );
});

describe("lore files", () => {
  it("loads an older plain file after a warning and tells what it could not resolve", async () => {
    const { page, errors } = await openPage({}, { online: false });
    const file = {
      format: "zanto-lore-entry",
      formatVersion: 1,
      language: "de",
      entry: {
        name: "Burg",
        content: "Alte Mauern.",
        category: "location",
        parentLocation: { id: "lore_schloss", name: "Schloss" },
        locationOwners: [{ kind: "character", id: "char_gone", name: "Niemand" }],
      },
    };
    const chooser = page.waitForEvent("filechooser");
    await page.getByRole("button", { name: "📂 Eintrag laden" }).click();
    await (
      await chooser
    ).setFiles({
      name: "ZANTO_Lore_Burg.zanto-lore",
      mimeType: "application/json",
      buffer: Buffer.from(JSON.stringify(file)),
    });
    const message = page.locator(".app-dialog-message");
    await expect
      .poll(() => message.textContent())
      .toBe(
        "Diese ältere Einzeldatei ist unverschlüsselt und kann private Inhalte im Klartext enthalten. Trotzdem importieren?",
      );
    await page.locator(".app-dialog-primary").click();
    await expect
      .poll(() => message.textContent())
      .toBe(
        [
          "„Burg“ wurde als neuer Lore-Eintrag geladen.",
          "Originalsprache: Deutsch.",
          "Die gespeicherte übergeordnete Location wurde nicht gefunden und muss neu zugeordnet werden.",
          "1 gespeicherte Personenzuordnung(en) konnten nicht aufgelöst werden.",
          "Die geladene Location ist in allen Chats zunächst deaktiviert.",
        ].join("\n\n"),
      );
    await page.locator(".app-dialog-primary").click();
    expect(await page.locator(".lorebook-row-label").allTextContents()).toEqual(["Haus", "Burg"]);
    expect(errors).toEqual([]);
  });
});
