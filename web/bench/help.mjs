// Measures the help in the built page (build/web) in Debian's Chromium: from the tool bar's help
// button to the painted help, over an open chat of 2,000 messages. Prints one figure per line:
// "name: median". The help should be painted within 150 ms.
import { median } from "./kit/timing.mjs";
import { clickToPaint, launchBrowser, openPage } from "./kit/page.mjs";

const RUNS = 9;
const MESSAGES = 2_000;

const chat = Array.from({ length: MESSAGES }, (_, index) => ({
  role: index % 2 ? "ai" : "user",
  content: `Nachricht ${index}: *geht zur Tür* „Komm mit“, sagt sie leise und blickt zum Hafen.`,
}));

/** From the click to the frame it caused, painted. */
const openToPaint = (page) =>
  clickToPaint(page, { button: ".tool-button", text: "Hilfe", shown: ".help-body #section-14" });

const chromium = await launchBrowser();
try {
  const page = await openPage(chromium, { stored: { holma_rp_chat: JSON.stringify(chat) } });
  await page.locator("article.message").first().waitFor();
  const figures = [];
  for (let run = 0; run < RUNS; run += 1) {
    figures.push(await openToPaint(page));
    await page.keyboard.press("Escape");
    await page.locator(".help-body").waitFor({ state: "detached" });
  }
  console.log(
    `web/help open over ${MESSAGES} messages to paint: ${median(figures).toFixed(3)} ms median`,
  );
} finally {
  await chromium.close();
}
