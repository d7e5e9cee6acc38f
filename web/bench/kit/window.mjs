// The real window for the benchmarks: the built programs, a home of its own for each run with
// the values of a returning user's store, and the page reached over the window's
// remote-debugging port on Qt's offscreen platform.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import CDP from "chrome-remote-interface";
import { sleep, until } from "./timing.mjs";

export const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../../build/ci/bin", import.meta.url));
const APP_ID = "app.zanto.desktop";

/**
 * What the store of a user who has used ZANTO before holds: the language and input mode chosen
 * and the data-protection offer answered, so the page opens on the chat.
 */
export const RETURNING_USER = {
  setting_language: "de",
  setting_player_input_mode: "classic",
  setting_security_offer_seen: "true",
};

/** A new, empty home folder for one run; `remove` deletes it. */
export function newHome() {
  const home = mkdtempSync(join(tmpdir(), "zanto-bench-"));
  return { home, remove: () => rmSync(home, { recursive: true, force: true }) };
}

export function environment(home, port) {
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

/** Sends `requests` ([command, args] pairs) to zanto-invoke on `home`'s store; answers each. */
export function invoke(home, requests) {
  const dataDir = join(home, "data", APP_ID);
  mkdirSync(dataDir, { recursive: true, mode: 0o700 });
  const input = requests.map(([cmd, args]) => JSON.stringify({ cmd, args })).join("\n");
  const answers = execFileSync(join(BIN, "zanto-invoke"), ["--data-dir", dataDir], {
    input: `${input}\n`,
    env: environment(home, 0),
    encoding: "utf8",
    maxBuffer: 1 << 30,
  })
    .split("\n")
    .filter((answer) => answer !== "")
    .map((answer) => JSON.parse(answer));
  const failed = answers.find((answer) => !("ok" in answer));
  if (failed) throw new Error(`zanto-invoke: ${failed.error}`);
  return answers.map((answer) => answer.ok);
}

/** Makes `home`'s store a returning user's, with `values` stored besides. */
export function storeReturningUser(home, values = {}) {
  const entries = Object.entries({ ...RETURNING_USER, ...values });
  invoke(
    home,
    entries.map(([key, value]) => ["save_state", { key, value }]),
  );
}

export async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

/** The page's debugging connection, once the window has opened its page. */
export async function attach(port, deadline) {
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

/**
 * Starts the window on `home`: its process, when it exited, its page once attached, and when
 * the process was started (epoch milliseconds).
 */
export async function startWindow(home, deadline) {
  const port = await freePort();
  const startedAt = Date.now();
  const child = spawn(join(BIN, "zanto"), [], { stdio: "ignore", env: environment(home, port) });
  const exited = new Promise((resolve) =>
    child.once("exit", (code, signal) => resolve(code ?? signal)),
  );
  try {
    return { child, exited, startedAt, page: await attach(port, deadline) };
  } catch (error) {
    child.kill("SIGKILL");
    await exited;
    throw error;
  }
}

/**
 * Runs the window on `home` for `limitMs` at most and hands its page to `use`; the window is
 * closed after (SIGTERM, so it saves and ends as a user's would), or killed when `use` fails.
 */
export async function withWindow(home, limitMs, use) {
  const deadline = Date.now() + limitMs;
  const { child, exited, page } = await startWindow(home, deadline);
  try {
    const result = await use(page, deadline, child);
    await page.close();
    child.kill("SIGTERM");
    await exited;
    return result;
  } finally {
    if (child.exitCode === null) child.kill("SIGKILL");
    await exited;
  }
}

export async function evaluate(page, expression, options = {}) {
  const { result } = await page.Runtime.evaluate({ expression, returnByValue: true, ...options });
  return result.value;
}

/** Types `password` into the open password dialog and submits it, as the user's Enter does. */
export function submitPassword(page, password) {
  return evaluate(
    page,
    `(() => {
      const field = document.getElementById("security_password");
      field.value = ${JSON.stringify(password)};
      field.dispatchEvent(new Event("input", { bubbles: true }));
      field.form.requestSubmit();
    })()`,
  );
}

/** Waits until `expression` is true in the page; answers the moment it was. */
export function untilInPage(page, expression, deadline, what = expression, everyMs = 20) {
  return until(async () => (await evaluate(page, expression)) === true, deadline, what, everyMs);
}

/** The chat list of the large history is loaded and its first chat shown. */
export const CHAT_SHOWN = `document.visibilityState === "visible" &&
  document.querySelector(".chat-header-title strong")?.textContent === "Abenteuer"`;

/** Main-thread task time of the page so far, in milliseconds (Performance must be enabled). */
export async function taskTime(page) {
  const { metrics } = await page.Performance.getMetrics();
  return metrics.find((metric) => metric.name === "TaskDuration").value * 1000;
}

/** One stored value's text, or its length, read straight from the database. */
export function storedColumn(home, key, column) {
  const database = join(home, "data", APP_ID, "holma_rp.db");
  const query = `SELECT ${column} FROM app_state WHERE key = '${key}'`;
  return execFileSync("sqlite3", ["-cmd", ".timeout 60000", database, query], {
    encoding: "utf8",
    maxBuffer: 1 << 30,
  }).trim();
}

/** `root` and every process below it. */
export function processTree(root) {
  const children = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
    } catch {
      // the process ended meanwhile
    }
  }
  const tree = [];
  const visit = (pid) => {
    tree.push(pid);
    for (const child of children.get(pid) ?? []) visit(child);
  };
  visit(root);
  return tree;
}
