// Measures the lock and the unlock of a protected store holding 200 chats of 500 messages each,
// in the window on Qt's offscreen platform: from the lock button to the unlock screen, and from
// the unlock's submit (one 600,000-iteration derivation) to the chat shown. Prints the medians.
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import CDP from "chrome-remote-interface";
import { freePort } from "./window-bench.mjs";

const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../build/ci/bin", import.meta.url));
const CYCLES = 5;
const LIMIT_MS = 60_000;
const PASSWORD = "Messlauf Passwort 2026";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function chats() {
  return Array.from({ length: 200 }, (_, chat) => ({
    id: `chat_${chat}`,
    title: `Chat ${chat}`,
    messages: Array.from({ length: 500 }, (_, index) => ({
      role: index % 2 === 0 ? "user" : "assistant",
      content: `Nachricht ${index} im Chat ${chat}: Der Nebel zieht über die alte Mühle am Fluss.`,
    })),
  }));
}

/** Stores the chats and sets up protection through the same core the window uses. */
function prepare(env, dataDir) {
  const requests = [
    ["save_state", { key: "setting_language", value: "de" }],
    ["save_state", { key: "setting_player_input_mode", value: "strict" }],
    ["save_state", { key: "holma_rp_chats_v2", value: JSON.stringify(chats()) }],
    ["configure_data_protection", { password: PASSWORD }],
  ];
  const input = requests.map(([cmd, args]) => JSON.stringify({ cmd, args })).join("\n");
  const answers = execFileSync(join(BIN, "zanto-invoke"), ["--data-dir", dataDir], {
    input: `${input}\n`,
    env,
    encoding: "utf8",
    maxBuffer: 1 << 26,
  });
  if (answers.includes('"error"')) throw new Error(answers);
}

async function until(page, expression) {
  const deadline = Date.now() + LIMIT_MS;
  while (Date.now() < deadline) {
    const { result } = await page.Runtime.evaluate({ expression, returnByValue: true });
    if (result.value === true) return Date.now();
    await sleep(5);
  }
  throw new Error(`not reached: ${expression}`);
}

const UNLOCK_SHOWN = `document.querySelector("#security_dialog_title")?.textContent === "ZANTO entsperren"`;
const CHAT_SHOWN = `document.querySelector(".security-dialog") === null &&
  document.querySelector(".chat-header-title strong") !== null`;

async function run() {
  const home = mkdtempSync(join(tmpdir(), "zanto-bench-"));
  const env = {
    PATH: "/usr/bin:/bin",
    HOME: home,
    XDG_DATA_HOME: join(home, "data"),
    XDG_CONFIG_HOME: join(home, "config"),
    XDG_CACHE_HOME: join(home, "cache"),
    XDG_RUNTIME_DIR: home,
    QT_QPA_PLATFORM: "offscreen",
    QTWEBENGINE_DISABLE_SANDBOX: "1",
  };
  prepare(env, join(home, "data", "app.zanto.desktop"));
  const port = await freePort();
  const child = spawn(join(BIN, "zanto"), [], {
    stdio: "ignore",
    env: { ...env, QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` },
  });
  const unlocks = [];
  const locks = [];
  try {
    let page = null;
    const deadline = Date.now() + LIMIT_MS;
    while (!page && Date.now() < deadline) {
      try {
        const target = (await CDP.List({ host: "127.0.0.1", port })).find((candidate) =>
          candidate.url.startsWith("zanto://app"),
        );
        if (target) page = await CDP({ host: "127.0.0.1", port, target: target.id });
      } catch {
        // the debugging port is not open yet
      }
      await sleep(20);
    }
    if (!page) throw new Error("no page");
    for (let cycle = 0; cycle < CYCLES; cycle++) {
      await until(page, UNLOCK_SHOWN);
      await page.Runtime.evaluate({
        expression: `(() => {
          const field = document.getElementById("security_password");
          field.value = ${JSON.stringify(PASSWORD)};
          field.dispatchEvent(new Event("input", { bubbles: true }));
          field.form.requestSubmit();
        })()`,
      });
      const submitted = Date.now();
      unlocks.push((await until(page, CHAT_SHOWN)) - submitted);
      await page.Runtime.evaluate({
        expression: `document.querySelector('[title="⚙️ Einstellungen"]').click()`,
      });
      await until(page, `document.querySelector(".security-lock-button") !== null`);
      await page.Runtime.evaluate({
        expression: `document.querySelector(".security-lock-button").click()`,
      });
      const lockPressed = Date.now();
      // The reload gives the page a new document: wait for its unlock screen.
      locks.push((await until(page, UNLOCK_SHOWN)) - lockPressed);
    }
    await page.close();
  } finally {
    child.kill("SIGKILL");
    await new Promise((resolve) => child.once("exit", resolve));
    rmSync(home, { recursive: true, force: true });
  }
  return { unlocks, locks };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const { unlocks, locks } = await run();
console.log(`zanto/lock_to_unlock_screen_200x500: ${median(locks).toFixed(0)} ms median`);
console.log(`zanto/unlock_to_chat_shown_200x500: ${median(unlocks).toFixed(0)} ms median`);
