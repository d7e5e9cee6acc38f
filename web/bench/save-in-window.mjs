// Measures the page's main-thread time of its saves in the real window, the command channel
// included, with 200 chats of 500 messages stored, on Qt's offscreen platform: the first save
// after the load, and the save after one message of the open chat was deleted. The time is the
// engine's own count of main-thread task time from the change until the value is stored, so the
// figure holds the change's own rendering too, and the first save's figure the load's check of
// the stored chats in idle time. The store is written by a first start, as this version writes
// it; each measured start then opens it. Prints "name: median" lines. With ZANTO_BENCH_TRACE=1
// each run also traces the save alone and writes on standard error what the main thread did
// meanwhile; tracing slows the page, so the figures of such a run are not comparable.
import { breakdownLines, traceMainThread } from "./kit/main-thread-trace.mjs";
import { product } from "./kit/product.mjs";
import { median, sleep, until } from "./kit/timing.mjs";
import {
  CHAT_SHOWN,
  evaluate,
  newHome,
  storedColumn,
  storeReturningUser,
  taskTime,
  untilInPage,
  withWindow,
} from "./kit/window.mjs";

const RUNS = 5;
const LIMIT_MS = 60_000;
const SETTLE_MS = 3_000;
const TRACED = process.env.ZANTO_BENCH_TRACE === "1";
const { SAVE_DEBOUNCE_MS, largeHistory } = await product();

/** A data folder holding the chats as this version stores them: the fixture, once saved. */
async function storedByThisVersion(home) {
  storeReturningUser(home, {
    holma_rp_chats_v2: JSON.stringify(largeHistory()),
    holma_rp_active_chat: "chat_0",
  });
  await withWindow(home, LIMIT_MS, async (_page, deadline) => {
    const uiState = () => storedColumn(home, "holma_rp_ui_resume_state", "length(value)");
    await until(async () => uiState() !== "", deadline, "the first save");
  });
}

/** Runs `saveAlone` traced and writes on standard error what the main thread did meanwhile. */
async function traced(page, saveAlone) {
  const { result, breakdown } = await traceMainThread(page, saveAlone);
  const figure = (result.savedAt - result.drawnAt).toFixed(1);
  console.error(`the save alone, traced: ${figure} ms of main-thread task time`);
  for (const line of breakdownLines(breakdown)) console.error(line);
  return result;
}

function saves(home) {
  return withWindow(home, LIMIT_MS, async (page, deadline) => {
    await page.Performance.enable();
    await untilInPage(page, CHAT_SHOWN, deadline, "the load");
    // The end of the load is a change: its save writes what differs from the stored values,
    // here nothing, so no stored value tells when it is done. The figure is the main-thread time
    // of the settling after the load: the check of the stored chats in idle time, and the save
    // the debounce starts after a second.
    const loadedAt = await taskTime(page);
    await sleep(SETTLE_MS);
    const first = (await taskTime(page)) - loadedAt;

    const before = storedColumn(home, "holma_rp_chats_v2", "length(value)");
    const changedAt = await taskTime(page);
    await evaluate(
      page,
      `[...document.querySelectorAll(".message-actions button[title]")]
        .filter((button) => button.textContent.includes("🗑")).at(-1).click()`,
    );
    await untilInPage(
      page,
      `!!document.querySelector(".app-dialog-primary")`,
      deadline,
      "the delete question",
    );
    await evaluate(page, `document.querySelector(".app-dialog-primary").click()`);
    // The delete is drawn at once and saved when the debounce ends a second later: halfway
    // there, the time so far is the change's own.
    await sleep(SAVE_DEBOUNCE_MS / 2);
    const saveAlone = async () => {
      const drawnAt = await taskTime(page);
      await until(
        async () => storedColumn(home, "holma_rp_chats_v2", "length(value)") !== before,
        deadline,
        "the save",
      );
      return { drawnAt, savedAt: await taskTime(page) };
    };
    const { drawnAt, savedAt } = TRACED ? await traced(page, saveAlone) : await saveAlone();
    return { first, oneChat: savedAt - changedAt, saveAlone: savedAt - drawnAt };
  });
}

const { home, remove } = newHome();
const runs = [];
try {
  await storedByThisVersion(home);
  for (let run = 0; run < RUNS; run++) runs.push(await saves(home));
} finally {
  remove();
}
console.log(
  `zanto/settling_after_load_with_first_save_main_thread_200x500_offscreen: ${median(runs.map((run) => run.first)).toFixed(0)} ms median`,
);
console.log(
  `zanto/save_after_deleting_one_message_main_thread_200x500_offscreen: ${median(runs.map((run) => run.oneChat)).toFixed(0)} ms median`,
);
console.log(
  `zanto/save_alone_after_deleting_one_message_main_thread_200x500_offscreen: ${median(runs.map((run) => run.saveAlone)).toFixed(0)} ms median`,
);
