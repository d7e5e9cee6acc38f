// Measures the online lore catalogue in the built page (build/web) in Debian's Chromium: with a
// full catalogue of 2,000 rows shown, one keystroke in its search field (target under 16 ms of
// work on the page's thread: the filter, the cards drawn for the new rows and the new layout). The search text is typed up to one row and taken back key by key, so the figure
// holds the narrowing keystrokes and the ones that bring the whole list back. Prints one figure
// per line: "name: median".
import { median } from "./kit/timing.mjs";
import { launchBrowser, openPage, workOf } from "./kit/page.mjs";

const ROUNDS = 5;
const QUERY = "hafen1999";
const LANGUAGES = ["de", "de-ch", "en", "fr", "mul", "und"];

const catalog = {
  format: "zanto-lore-catalog",
  formatVersion: 1,
  entries: Array.from({ length: 2_000 }, (_, index) => ({
    id: `catalog_${String(index).padStart(5, "0")}`,
    name: `Überlieferung Nummer ${index} vom Nordhafen`,
    keywords: `hafen${index}, schiff, sturm, ${"begriff ".repeat(20)}`,
    category: index % 3 === 0 ? "location" : "general",
    language: LANGUAGES[index % LANGUAGES.length],
    appVersion: "v3.5.9",
    updatedAt: "2026-11-02T10:00:00Z",
    sizeBytes: 640 + index,
    author: `Autorin ${index % 40}`,
    downloads: index,
  })),
};

const search = `document.querySelector(".lore-online-tab input[type=search]")`;
// Typed as the user types into the focused field: one character inserted, or one taken back.
const typeKey = (key) => `${search}.focus(); document.execCommand("insertText", false, "${key}");`;
const takeBackKey = `${search}.focus(); document.execCommand("delete");`;
const counter = () => document.querySelector(".lore-online-tab-head .muted")?.textContent;

const chromium = await launchBrowser();
try {
  const page = await openPage(chromium, {
    answers: {
      list_web_lore: JSON.stringify(catalog),
      lore_account_status: JSON.stringify({ connected: false }),
    },
  });
  await page.locator(".lore-chip.menu").click();
  await page.getByRole("button", { name: "🌐 zanto.example-Lore" }).click();
  // Every language shown, so a keystroke that brings the list back renders all 2,000 cards.
  await page.locator(".lore-online-tab select").selectOption("all");
  await page.waitForFunction(counter, undefined, { polling: "raf" });
  if ((await page.evaluate(counter)) !== "2000 von 2000 Einträgen sichtbar") {
    throw new Error("the catalogue did not load");
  }
  const keystrokes = [];
  for (let round = 0; round < ROUNDS; round += 1) {
    for (const key of QUERY) keystrokes.push(await workOf(page, typeKey(key)));
    if ((await page.evaluate(counter)) !== "1 von 2000 Einträgen sichtbar") {
      throw new Error("the search did not narrow");
    }
    for (let left = QUERY.length; left > 0; left -= 1) {
      keystrokes.push(await workOf(page, takeBackKey));
    }
    if ((await page.evaluate(counter)) !== "2000 von 2000 Einträgen sichtbar") {
      throw new Error("the list did not return");
    }
  }
  console.log(
    `web/lore catalogue keystroke over 2,000 rows: ${median(keystrokes).toFixed(3)} ms median`,
  );
} finally {
  await chromium.close();
}
