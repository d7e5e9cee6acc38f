// Measures the page's main-thread time of its saves in the real window, the command channel
// included, with 200 chats of 500 messages stored, on Qt's offscreen platform: the first save
// after the load, and the save after one message of the open chat was deleted. The time is the
// engine's own count of main-thread task time from the change until the value is stored, so the
// figure holds the change's own rendering too. Prints "name: median" lines.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import CDP from "chrome-remote-interface";

const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../build/ci/bin", import.meta.url));
const RUNS = 5;
const LIMIT_MS = 60_000;
const APP_ID = "app.zanto.desktop";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function storedChats() {
  return Array.from({ length: 200 }, (_, chatIndex) => ({
    id: `chat_${chatIndex}`,
    title: "Abenteuer",
    charId: "default_char",
    playerId: "default_player",
    messages: Array.from({ length: 500 }, (_, index) => {
      const content = `Nachricht ${index} im Chat ${chatIndex}: *geht zur Tür* „Komm mit“, sagt sie leise.`;
      const timestamp = "14:05 – 16.12.2026";
      if (index % 2 === 0) return { role: "user", content, timestamp, charId: null };
      const variant = { id: `variant_${chatIndex}_${index}`, content, timestamp };
      return {
        role: "ai",
        content,
        timestamp,
        charId: "default_char",
        variants: [{ ...variant, charId: "default_char" }],
        activeVariantId: variant.id,
      };
    }),
    createdAt: "2026-12-16T13:05:00.000Z",
    updatedAt: "2026-12-16T13:05:00.000Z",
  }));
}

function environment(home, port) {
  return {
    PATH: "/usr/bin:/bin",
    HOME: home,
    XDG_DATA_HOME: join(home, "data"),
    XDG_CONFIG_HOME: join(home, "config"),
    XDG_CACHE_HOME: join(home, "cache"),
    XDG_RUNTIME_DIR: home,
    QT_QPA_PLATFORM: "offscreen",
    QTWEBENGINE_DISABLE_SANDBOX: "1",
    QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
  };
}

function store(home, values) {
  const dataDir = join(home, "data", APP_ID);
  mkdirSync(dataDir, { recursive: true, mode: 0o700 });
  const requests = Object.entries(values)
    .map(([key, value]) => JSON.stringify({ cmd: "save_state", args: { key, value } }))
    .join("\n");
  execFileSync(join(BIN, "zanto-invoke"), ["--data-dir", dataDir], {
    input: `${requests}\n`,
    env: environment(home, 0),
    maxBuffer: 1 << 20,
  });
}

function storedLength(home, key) {
  const database = join(home, "data", APP_ID, "holma_rp.db");
  const query = `SELECT length(value) FROM app_state WHERE key = '${key}'`;
  return execFileSync("sqlite3", ["-cmd", ".timeout 5000", database, query], {
    encoding: "utf8",
  }).trim();
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

async function attach(port, deadline) {
  while (Date.now() < deadline) {
    try {
      const targets = await CDP.List({ host: "127.0.0.1", port });
      const target = targets.find((candidate) => candidate.url.startsWith("zanto://app"));
      if (target) return await CDP({ host: "127.0.0.1", port, target: target.id });
    } catch {
      // the debugging port is not open yet
    }
    await sleep(20);
  }
  throw new Error("the page did not appear");
}

async function evaluate(page, expression) {
  const { result } = await page.Runtime.evaluate({ expression, returnByValue: true });
  return result.value;
}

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
    const uiState = () => storedLength(home, "holma_rp_ui_resume_state");
    await until(async () => uiState() !== "", deadline, "the first save");
    const first = (await taskTime(page)) - loadedAt;
    await sleep(300);

    const before = storedLength(home, "holma_rp_chats_v2");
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
      async () => storedLength(home, "holma_rp_chats_v2") !== before,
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
