// Measures the AI theater in the built page (build/web) in Debian's Chromium: from the tool
// bar's theater button to the painted stage of a performance with 2,000 turns. Prints one figure
// per line: "name: median". The stage should be painted within 500 ms.
import { median } from "./kit/timing.mjs";
import { clickToPaint, launchBrowser, openPage } from "./kit/page.mjs";

const RUNS = 9;
const TURNS = 2_000;

const roles = Array.from({ length: 16 }, (_, index) => ({
  id: `r_${index}`,
  name: `Rolle ${index}`,
  prompt: `Rolle ${index} ist Gast im Hafen.`,
}));
const session = {
  id: "theater_bench",
  title: "Lange Aufführung",
  scenario: "Ein verregneter Abend in einer Hafenkneipe.",
  openingText: "Die Tür knarrt.",
  roles,
  messages: Array.from({ length: TURNS }, (_, index) => ({
    id: `m_${index}`,
    roleId: `r_${index % 16}`,
    content: `Rolle ${index % 16} blickt zum Turm und erzählt „vom Hafen ${index}“ – *leise*.`,
    autoRunId: index >= 1_000 ? "run_bench" : null,
    autoRunIndex: index >= 1_000 ? (index % 200) + 1 : null,
    autoRunPlannedTurns: index >= 1_000 ? 200 : null,
  })),
};

/** From the click to the frame it caused, painted. */
const openToPaint = (page) =>
  clickToPaint(page, {
    button: 'button.tool-button[title="KI-Theater"]',
    shown: "[data-theater-message-id]",
  });

const chromium = await launchBrowser();
try {
  const page = await openPage(chromium, {
    stored: {
      holma_rp_theater_sessions: JSON.stringify([session]),
      holma_rp_active_theater_session: session.id,
    },
  });
  const figures = [];
  for (let run = 0; run < RUNS; run += 1) {
    figures.push(await openToPaint(page));
    await page.keyboard.press("Escape");
    await page.waitForSelector(".theater-workspace", { state: "detached" });
  }
  console.log(
    `web/theater/stage with ${TURNS} turns to paint: ${median(figures).toFixed(3)} ms median`,
  );
} finally {
  await chromium.close();
}
