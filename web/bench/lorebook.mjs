// Measures the lorebook in the built page (build/web) in Debian's Chromium, over 1,000 entries of
// which one holds 500,000 characters, with an open chat of 20 messages: opening the workspace
// (target under 200 ms) and one keystroke in the long entry's text (target under 16 ms of work on
// the page's thread: the list, the open chat's lorebook, the quick bar and the matching). Prints
// one figure per line: "name: median".
import { median } from "./kit/timing.mjs";
import { launchBrowser, openPage, workOf } from "./kit/page.mjs";

const RUNS = 15;

// A long lore text as people write one: paragraphs of a few sentences.
const PARAGRAPH = `${"Die Stadt am Fluss hat eine lange Geschichte. ".repeat(12)}\n\n`;
const LONG_TEXT = PARAGRAPH.repeat(Math.ceil(500_000 / PARAGRAPH.length)).slice(0, 500_000);

const lorebook = Array.from({ length: 1_000 }, (_, index) => ({
  id: `lore_${index}`,
  name: `Eintrag ${index}`,
  keywords: `stichwort${index}, begriff ${index}`,
  content: index === 0 ? LONG_TEXT : `Wissen ${index}.`,
  category: index % 3 === 1 ? "location" : "general",
  parentLocationId: index % 3 === 1 && index > 1 ? `lore_${index - 3}` : null,
}));
const messages = Array.from({ length: 20 }, (_, index) => ({
  role: index % 2 ? "ai" : "user",
  content: `Wir gehen zu stichwort${index * 37} und reden über begriff ${index * 11}. `.repeat(6),
}));

const openWorkspace = `document.querySelector(".lore-chip.menu").click();`;
const closeWorkspace = `document.querySelector(".lorebook-window .dialog-save-close").click();`;
// Typed as the user types into the focused text: one character inserted in place at the end.
const placeCaret = `const area = document.querySelector(".lorebook-content");
  area.focus();
  area.setSelectionRange(area.value.length - 1, area.value.length);`;
const typeOneKey = `document.execCommand("insertText", false, String(Date.now() % 10));`;

const chromium = await launchBrowser();
try {
  const page = await openPage(chromium, {
    stored: {
      holma_rp_lorebook: JSON.stringify(lorebook),
      holma_rp_chat: JSON.stringify(messages),
    },
  });
  await page.locator(".lore-chip.menu").waitFor();
  const figures = { open: [], keystroke: [] };
  for (let run = 0; run < RUNS; run += 1) {
    figures.open.push(await workOf(page, openWorkspace));
    await page.locator(".lorebook-content").waitFor();
    await page.evaluate(placeCaret);
    figures.keystroke.push(await workOf(page, typeOneKey));
    await workOf(page, closeWorkspace);
    await page.locator(".lorebook-window").waitFor({ state: "detached" });
  }
  const length = await page.evaluate(() => document.querySelectorAll(".lorebook-row").length);
  if (length !== 0) throw new Error("the workspace did not close");
  console.log(`web/lorebook open over 1,000 entries: ${median(figures.open).toFixed(3)} ms median`);
  console.log(
    `web/lorebook keystroke in 500,000 characters: ${median(figures.keystroke).toFixed(3)} ms median`,
  );
} finally {
  await chromium.close();
}
