// Measures the page's main-thread time of its saves in the real window, the command channel
// included, with 200 chats of 500 messages stored, on Qt's offscreen platform: the first save
// after the load, and the save after one message of the open chat was deleted. The time is the
// engine's own count of main-thread task time from the change until the value is stored, so the
// figure holds the change's own rendering too, and the first save's figure the load's check of
// the stored chats in idle time. The store is written by a first start, as this version writes
// it; each measured start then opens it. Prints "name: median" lines.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  attach,
  BIN,
  environment,
  evaluate,
  freePort,
  sleep,
  store,
  storedChats,
  storedColumn,
} from "./window-bench.mjs";

const RUNS = 5;
const LIMIT_MS = 60_000;
const SETTLE_MS = 3_000;
/** The page's save debounce. */
const SAVE_DEBOUNCE_MS = 1_000;

/** Main-thread task time of the page so far, in milliseconds. */
async function taskTime(page) {
  const { metrics } = await page.Performance.getMetrics();
  return metrics.find((metric) => metric.name === "TaskDuration").value * 1000;
}

async function until(condition, deadline, what) {
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`${what} did not happen`);
    await sleep(20);
  }
}

/**
 * Runs the window on `home` and hands its page to `use`; the window is closed after, or killed
 * when `use` fails.
 */
async function withWindow(home, use) {
  const port = await freePort();
  const child = spawn(join(BIN, "zanto"), [], { stdio: "ignore", env: environment(home, port) });
  const exited = new Promise((resolve) => child.once("exit", (code) => resolve(code)));
  try {
    const deadline = Date.now() + LIMIT_MS;
    const page = await attach(port, deadline);
    const result = await use(page, deadline);
    await page.close();
    child.kill("SIGTERM");
    await exited;
    return result;
  } finally {
    if (child.exitCode === null) child.kill("SIGKILL");
    await exited;
  }
}

/** A data folder holding the chats as this version stores them: the fixture, once saved. */
async function storedByThisVersion() {
  const home = mkdtempSync(join(tmpdir(), "zanto-bench-"));
  store(home, {
    setting_language: "de",
    setting_player_input_mode: "classic",
    setting_security_offer_seen: "true",
    holma_rp_chats_v2: JSON.stringify(storedChats()),
    holma_rp_active_chat: "chat_0",
  });
  await withWindow(home, async (_page, deadline) => {
    const uiState = () => storedColumn(home, "holma_rp_ui_resume_state", "length(value)");
    await until(async () => uiState() !== "", deadline, "the first save");
  });
  return home;
}

function saves(home) {
  return withWindow(home, async (page, deadline) => {
    await page.Performance.enable();
    const loaded = `document.visibilityState === "visible" &&
      document.querySelector(".chat-header-title strong")?.textContent === "Abenteuer"`;
    await until(async () => (await evaluate(page, loaded)) === true, deadline, "the load");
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
    await until(
      async () =>
        (await evaluate(page, `!!document.querySelector(".app-dialog-primary")`)) === true,
      deadline,
      "the delete question",
    );
    await evaluate(page, `document.querySelector(".app-dialog-primary").click()`);
    // The delete is drawn at once and saved when the debounce ends a second later: halfway
    // there, the time so far is the change's own.
    await sleep(SAVE_DEBOUNCE_MS / 2);
    const drawnAt = await taskTime(page);
    await until(
      async () => storedColumn(home, "holma_rp_chats_v2", "length(value)") !== before,
      deadline,
      "the save",
    );
    const savedAt = await taskTime(page);
    return { first, oneChat: savedAt - changedAt, saveAlone: savedAt - drawnAt };
  });
}

const home = await storedByThisVersion();
const runs = [];
try {
  for (let run = 0; run < RUNS; run++) runs.push(await saves(home));
} finally {
  rmSync(home, { recursive: true, force: true });
}
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)].toFixed(0);
console.log(
  `zanto/settling_after_load_with_first_save_main_thread_200x500_offscreen: ${median(runs.map((run) => run.first))} ms median`,
);
console.log(
  `zanto/save_after_deleting_one_message_main_thread_200x500_offscreen: ${median(runs.map((run) => run.oneChat))} ms median`,
);
console.log(
  `zanto/save_alone_after_deleting_one_message_main_thread_200x500_offscreen: ${median(runs.map((run) => run.saveAlone))} ms median`,
);
