// Measures one tick of the timed waiting games in the built page (build/web) in Debian's
// Chromium: the script of the timer's callback with the render and layout it causes ("work"),
// and the time until its frame has been painted ("to paint"). Ticks come at least 90 ms apart,
// so each should stay well within one 16 ms frame. Prints "name: median, worst".
import { launchBrowser, openPage } from "./kit/page.mjs";
import { median } from "./kit/timing.mjs";

const SAMPLES = 30;
const SYSTEM_INFO = {
  ...{ ram_total: 16_000, ram_used: 8_000, vram_used: 0, vram_total: 0, vram_available: false },
  ...{ gpus: [], cpu_cores: 8, cpu_physical_cores: 4, cpu_name: "CPU", os_name: "Linux" },
};

/** Every repeating timer's callback timed. */
async function timeTicks(page) {
  await page.addInitScript(() => {
    window.tickTimes = [];
    const every = window.setInterval.bind(window);
    window.setInterval = (callback, ms, ...rest) =>
      every(() => {
        const start = performance.now();
        callback(...rest);
        // The render runs in a microtask queued by the tick, before these.
        void Promise.resolve()
          .then(() => undefined)
          .then(() => {
            document.body.getBoundingClientRect();
            const work = performance.now() - start;
            requestAnimationFrame(() => {
              setTimeout(() => {
                window.tickTimes.push({ ms, work, paint: performance.now() - start });
              }, 0);
            });
          });
      }, ms);
  });
}

const key = (page, name) =>
  page.evaluate((k) => {
    document.body.dispatchEvent(
      new KeyboardEvent("keydown", { key: k, bubbles: true, cancelable: true }),
    );
  }, name);

/** Ticks of the game's own interval(s), restarting it with Enter when it ends before enough. */
async function ticksOf(page, title, intervals) {
  await page.evaluate(() => {
    window.tickTimes = [];
  });
  await page
    .locator(".game-menu-entry", { has: page.locator(".game-menu-title", { hasText: title }) })
    .click();
  const samples = () =>
    page.evaluate((wanted) => window.tickTimes.filter((t) => wanted.includes(t.ms)), intervals);
  while ((await samples()).length < SAMPLES) {
    await key(page, "Enter");
    await page.waitForTimeout(250);
  }
  await page.locator(".game-menu-button").click();
  return samples();
}

function summary(values) {
  return `${median(values).toFixed(3)} ms median, ${Math.max(...values).toFixed(3)} ms worst`;
}

const chromium = await launchBrowser();
try {
  const page = await openPage(chromium, {
    answers: { get_system_info: SYSTEM_INFO },
    prepare: timeTicks,
  });
  await page.getByRole("button", { name: "Spiele", exact: true }).click();
  const games = [
    ["Stix", [105]],
    ["Labyrinth", [205]],
    ["Snake", [260, 248, 236, 224]],
    ["Tetris", [720, 665]],
  ];
  for (const [title, intervals] of games) {
    const ticks = await ticksOf(page, title, intervals);
    console.log(`web/games/${title} tick (work): ${summary(ticks.map((t) => t.work))}`);
    console.log(`web/games/${title} tick (to paint): ${summary(ticks.map((t) => t.paint))}`);
  }
} finally {
  await chromium.close();
}
