// Measures the waiting games in the built page (build/web) in Debian's Chromium: from a menu
// click to the game's first paint, and from one move to the next paint. Prints one figure per
// line: "name: median". Each figure should fit within one 16 ms frame.
import { chromium } from "playwright-core";
import { installHost, servePage } from "./built-page.mjs";

const RUNS = 15;

/**
 * Runs `action` in the page and answers two figures in milliseconds: the work it causes on the
 * page's thread (the action, the render and the new layout) and the time until the frame it
 * caused has been painted (the task after the next animation frame runs once that frame is
 * drawn, so this includes the wait for the frame).
 */
function timeToPaint(page, action, argument) {
  return page.evaluate(
    ([source, arg]) =>
      new Promise((resolve) => {
        const act = new Function("arg", source);
        const start = performance.now();
        act(arg);
        // The render runs in a microtask queued by the action, before these.
        void Promise.resolve()
          .then(() => undefined)
          .then(() => {
            document.body.getBoundingClientRect();
            const work = performance.now() - start;
            requestAnimationFrame(() => {
              setTimeout(() => {
                resolve({ work, paint: performance.now() - start });
              }, 0);
            });
          });
      }),
    [action, argument],
  );
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const click = "document.querySelector(arg).click();";
const clickEntry = `[...document.querySelectorAll(".game-menu-entry")]
  .find((entry) => entry.querySelector(".game-menu-title").textContent === arg).click();`;
const toMenu = `document.querySelector(".game-menu-button").click();`;

async function measure(page) {
  const figures = {};
  const record = (name, { work, paint }) => {
    (figures[`${name} (work)`] ??= []).push(work);
    (figures[`${name} (to paint)`] ??= []).push(paint);
  };
  for (let run = 0; run < RUNS; run += 1) {
    for (const title of ["Memory", "Minesweeper", "2048", "Lights Out", "Vier gewinnt"]) {
      record(`games/open ${title}`, await timeToPaint(page, clickEntry, title));
      if (title === "2048") {
        const keys = ["ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"];
        const slide = `window.dispatchEvent(new KeyboardEvent("keydown", { key: arg, cancelable: true }));`;
        record("games/2048 slide", await timeToPaint(page, slide, keys[run % 4]));
      }
      if (title === "Minesweeper") {
        // Without swaps the mines fill the top rows, so a reveal at the bottom opens the rest.
        const reveal = `const random = Math.random; Math.random = () => 0.9999;
          document.querySelectorAll(".mine-cell")[80].click(); Math.random = random;`;
        record("games/minesweeper reveal opening the board", await timeToPaint(page, reveal));
      }
      if (title === "Vier gewinnt") {
        record("games/connect four drop", await timeToPaint(page, click, ".connect-drop"));
        // ZANTO's reply comes 320 ms after a disc, timed from its timer's due time.
        await page.waitForSelector(".connect-board .is-computer");
        const reply = await page.evaluate(
          () =>
            new Promise((resolve) => {
              const board = document.querySelector(".connect-board");
              const started = performance.now();
              document.querySelectorAll(".connect-drop")[1].click();
              const observer = new MutationObserver(() => {
                if (board.querySelectorAll(".is-computer").length < 2) return;
                observer.disconnect();
                document.body.getBoundingClientRect();
                const work = performance.now() - started - 320;
                requestAnimationFrame(() => {
                  setTimeout(() => {
                    resolve({ work, paint: performance.now() - started - 320 });
                  }, 0);
                });
              });
              observer.observe(board, { subtree: true, attributes: true });
            }),
        );
        record("games/connect four reply", reply);
      }
      await timeToPaint(page, toMenu);
    }
  }
  return figures;
}

const { url, server } = await servePage();
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-sync"],
});
try {
  const page = await browser.newPage({ viewport: { width: 1400, height: 900 } });
  const shown = await installHost(page);
  await page.goto(url);
  while (!shown()) await new Promise((resolve) => setTimeout(resolve, 20));
  await page.getByRole("button", { name: "Spiele", exact: true }).click();
  const figures = await measure(page);
  for (const [name, values] of Object.entries(figures)) {
    console.log(`web/${name}: ${median(values).toFixed(3)} ms median`);
  }
} finally {
  await browser.close();
  server.close();
}
