// Measures the waiting games in the built page (build/web) in Debian's Chromium: from a menu
// click to the game's first paint, and from one move to the next paint. Prints one figure per
// line: "name: median". Each figure should fit within one 16 ms frame.
import { launchBrowser, openPage } from "./kit/page.mjs";
import { product } from "./kit/product.mjs";
import { median } from "./kit/timing.mjs";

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

const click = "document.querySelector(arg).click();";
const clickEntry = `[...document.querySelectorAll(".game-menu-entry")]
  .find((entry) => entry.querySelector(".game-menu-title").textContent === arg).click();`;
const toMenu = `document.querySelector(".game-menu-button").click();`;

async function measure(page, replyMs) {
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
        // ZANTO's reply comes a fixed time after a disc, timed from its timer's due time.
        await page.waitForSelector(".connect-board .is-computer");
        const reply = await page.evaluate(
          (delay) =>
            new Promise((resolve) => {
              const board = document.querySelector(".connect-board");
              const started = performance.now();
              document.querySelectorAll(".connect-drop")[1].click();
              const observer = new MutationObserver(() => {
                if (board.querySelectorAll(".is-computer").length < 2) return;
                observer.disconnect();
                document.body.getBoundingClientRect();
                const work = performance.now() - started - delay;
                requestAnimationFrame(() => {
                  setTimeout(() => {
                    resolve({ work, paint: performance.now() - started - delay });
                  }, 0);
                });
              });
              observer.observe(board, { subtree: true, attributes: true });
            }),
          replyMs,
        );
        record("games/connect four reply", reply);
      }
      await timeToPaint(page, toMenu);
    }
  }
  return figures;
}

const { COMPUTER_REPLY_MS } = await product();
const chromium = await launchBrowser();
try {
  const page = await openPage(chromium);
  await page.getByRole("button", { name: "Spiele", exact: true }).click();
  const figures = await measure(page, COMPUTER_REPLY_MS);
  for (const [name, values] of Object.entries(figures)) {
    console.log(`web/${name}: ${median(values).toFixed(3)} ms median`);
  }
} finally {
  await chromium.close();
}
