// Measures how long ZANTO takes from a termination signal to the end of its process while a
// change waits for its save, with 200 chats of 500 messages stored, on Qt's offscreen platform.
// Prints one figure, "name: median", and in how many runs the waiting change reached the store.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import CDP from "chrome-remote-interface";

const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../build/ci/bin", import.meta.url));
const RUNS = 3;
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

function storedValue(home, key) {
  const database = join(home, "data", APP_ID, "holma_rp.db");
  const query = `SELECT value FROM app_state WHERE key = '${key}'`;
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
    return { elapsed, saved: storedValue(home, "setting_left_panel_visible") === "false" };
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
