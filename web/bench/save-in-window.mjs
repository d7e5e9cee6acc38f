// Measures the page's main-thread time of its saves in the real window, the command channel
// included, with 200 chats of 500 messages stored, on Qt's offscreen platform: the first save
// after the load, and the save after one message of the open chat was deleted. The time is the
// engine's own count of main-thread task time from the change until the value is stored, so the
// figure holds the change's own rendering too. Prints "name: median" lines.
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

async function saves(chatsText) {
  const home = mkdtempSync(join(tmpdir(), "zanto-bench-"));
  const port = await freePort();
  store(home, {
    setting_language: "de",
    setting_player_input_mode: "classic",
    setting_security_offer_seen: "true",
    holma_rp_chats_v2: chatsText,
    holma_rp_active_chat: "chat_0",
  });
  const child = spawn(join(BIN, "zanto"), [], { stdio: "ignore", env: environment(home, port) });
  const exited = new Promise((resolve) => child.once("exit", (code) => resolve(code)));
  try {
    const deadline = Date.now() + LIMIT_MS;
    const page = await attach(port, deadline);
    await page.Performance.enable();
    const loaded = `document.visibilityState === "visible" &&
      document.querySelector(".chat-header-title strong")?.textContent === "Abenteuer"`;
    await until(async () => (await evaluate(page, loaded)) === true, deadline, "the load");
    // The end of the load is a change: its save writes every value the page holds.
    const loadedAt = await taskTime(page);
    const uiState = () => storedColumn(home, "holma_rp_ui_resume_state", "length(value)");
    await until(async () => uiState() !== "", deadline, "the first save");
    const first = (await taskTime(page)) - loadedAt;
    await sleep(300);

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
    await until(
      async () => storedColumn(home, "holma_rp_chats_v2", "length(value)") !== before,
      deadline,
      "the save",
    );
    const oneChat = (await taskTime(page)) - changedAt;
    await page.close();
    child.kill("SIGTERM");
    await exited;
    return { first, oneChat };
  } finally {
    if (child.exitCode === null) child.kill("SIGKILL");
    await exited;
    rmSync(home, { recursive: true, force: true });
  }
}

const chatsText = JSON.stringify(storedChats());
const runs = [];
for (let run = 0; run < RUNS; run++) runs.push(await saves(chatsText));
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)].toFixed(0);
console.log(
  `zanto/first_save_main_thread_200x500_offscreen: ${median(runs.map((run) => run.first))} ms median`,
);
console.log(
  `zanto/save_after_deleting_one_message_main_thread_200x500_offscreen: ${median(runs.map((run) => run.oneChat))} ms median`,
);
