// Measures how long ZANTO takes from a termination signal to the end of its process while a
// change waits for its save, with 200 chats of 500 messages stored, on Qt's offscreen platform.
// Prints one figure, "name: median", and in how many runs the waiting change reached the store.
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

const RUNS = 3;
const LIMIT_MS = 60_000;

async function signalToExit(chatsText) {
  const home = mkdtempSync(join(tmpdir(), "zanto-bench-"));
  const port = await freePort();
  store(home, {
    setting_language: "de",
    setting_player_input_mode: "classic",
    holma_rp_chats_v2: chatsText,
    holma_rp_active_chat: "chat_0",
  });
  const child = spawn(join(BIN, "zanto"), [], { stdio: "ignore", env: environment(home, port) });
  const exited = new Promise((resolve) => child.once("exit", (code) => resolve(code)));
  try {
    const deadline = Date.now() + LIMIT_MS;
    const page = await attach(port, deadline);
    const loaded = `document.visibilityState === "visible" &&
      document.querySelector(".chat-header-title strong")?.textContent === "Abenteuer"`;
    while ((await evaluate(page, loaded)) !== true) {
      if (Date.now() > deadline) throw new Error("the page did not load");
      await sleep(20);
    }
    // Hiding the left panel is a stored setting: its save waits 1 s for the debounce.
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
    rmSync(home, { recursive: true, force: true });
  }
}

const chatsText = JSON.stringify(storedChats());
const runs = [];
for (let run = 0; run < RUNS; run++) runs.push(await signalToExit(chatsText));
const times = runs.map((run) => run.elapsed).sort((a, b) => a - b);
const saved = runs.filter((run) => run.saved).length;
console.log(
  `zanto/sigterm_to_exit_with_pending_save_200x500_offscreen: ${times[Math.floor(RUNS / 2)].toFixed(0)} ms median (change saved in ${saved} of ${RUNS} runs)`,
);
