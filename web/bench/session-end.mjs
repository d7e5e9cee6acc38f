// Measures how long ZANTO takes from a termination signal to the end of its process while a
// change waits for its save, with 200 chats of 500 messages stored, on Qt's offscreen platform.
// Prints one figure, "name: median", and in how many runs the waiting change reached the store.
import { product } from "./kit/product.mjs";
import { median } from "./kit/timing.mjs";
import {
  CHAT_SHOWN,
  evaluate,
  newHome,
  startWindow,
  storedColumn,
  storeReturningUser,
  untilInPage,
} from "./kit/window.mjs";

const RUNS = 3;
const LIMIT_MS = 60_000;

async function signalToExit(chatsText) {
  const { home, remove } = newHome();
  storeReturningUser(home, { holma_rp_chats_v2: chatsText, holma_rp_active_chat: "chat_0" });
  const { child, exited, page } = await startWindow(home, Date.now() + LIMIT_MS);
  try {
    await untilInPage(page, CHAT_SHOWN, Date.now() + LIMIT_MS, "the load");
    // Hiding the left panel is a stored setting: its save waits for the debounce.
    await evaluate(page, "document.querySelector('.panel-toggle.left').click()");
    await page.close();
    const sent = performance.now();
    child.kill("SIGTERM");
    const code = await exited;
    const elapsed = performance.now() - sent;
    if (code !== 0) throw new Error(`zanto ended with ${code}`);
    return {
      elapsed,
      saved: storedColumn(home, "setting_left_panel_visible", "value") === "false",
    };
  } finally {
    if (child.exitCode === null) child.kill("SIGKILL");
    await exited;
    remove();
  }
}

const chatsText = JSON.stringify((await product()).largeHistory());
const runs = [];
for (let run = 0; run < RUNS; run++) runs.push(await signalToExit(chatsText));
const saved = runs.filter((run) => run.saved).length;
console.log(
  `zanto/sigterm_to_exit_with_pending_save_200x500_offscreen: ${median(runs.map((run) => run.elapsed)).toFixed(0)} ms median (change saved in ${saved} of ${RUNS} runs)`,
);
