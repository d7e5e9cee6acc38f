// Measures the window importing an encrypted backup of about 200 MiB, on Qt's offscreen
// platform: from the password's submit to the success message (the decryption, the restore
// and the one batch write), and the peak resident memory of the window and its web-view
// processes. Prints both figures.
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import CDP from "chrome-remote-interface";
import { freePort } from "./window-bench.mjs";

const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../build/ci/bin", import.meta.url));
const LIMIT_MS = 600_000;
const PASSWORD = "Messlauf Passwort 2026";
const TARGET_BYTES = Number(process.env.BACKUP_BENCH_MIB ?? 200) * 1024 * 1024;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** A backup whose compact JSON is just under 200 MiB: chats of long messages. */
function backupPayload() {
  const line = "Der Nebel zieht über die alte Mühle am Fluss, und im Hof klappert ein Tor. ";
  const content = line.repeat(26);
  const messageBytes = Buffer.byteLength(JSON.stringify({ role: "user", content }));
  const perChat = 500;
  const chatCount = Math.floor(TARGET_BYTES / (messageBytes * perChat)) - 1;
  const chats = Array.from({ length: chatCount }, (_, chat) => ({
    id: `chat_${chat}`,
    title: `Chat ${chat}`,
    charId: "default_char",
    playerId: "default_player",
    messages: Array.from({ length: perChat }, (_, index) => ({
      role: index % 2 === 0 ? "user" : "assistant",
      content,
    })),
  }));
  return JSON.stringify({ version: "v3.5.9", currentLang: "de", chats, activeChatId: "chat_0" });
}

function invokeLines(env, dataDir, requests) {
  const input = requests.map(([cmd, args]) => JSON.stringify({ cmd, args })).join("\n");
  return execFileSync(join(BIN, "zanto-invoke"), ["--data-dir", dataDir], {
    input: `${input}\n`,
    env,
    encoding: "utf8",
    maxBuffer: 1 << 30,
  })
    .split("\n")
    .filter((answer) => answer !== "")
    .map((answer) => JSON.parse(answer));
}

function prepare(env, dataDir, backupFile) {
  const answers = invokeLines(env, dataDir, [
    ["save_state", { key: "setting_language", value: "de" }],
    ["save_state", { key: "setting_player_input_mode", value: "strict" }],
    ["save_state", { key: "setting_security_offer_seen", value: "true" }],
    [
      "encrypt_database_backup",
      {
        payload: backupPayload(),
        password: PASSWORD,
        appVersion: "v3.5.9",
        createdAt: new Date().toISOString(),
      },
    ],
  ]);
  const envelope = answers.at(-1);
  if (!answers.every((answer) => "ok" in answer)) throw new Error("could not prepare");
  writeFileSync(backupFile, envelope.ok);
}

/** The window process and every process below it. */
function processTree(root) {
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

/** The summed peak resident memory (VmHWM) of the tree, in MiB. */
function peakMemory(root) {
  let kilobytes = 0;
  for (const pid of processTree(root)) {
    try {
      const match = /VmHWM:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, "utf8"));
      kilobytes += Number(match?.[1] ?? 0);
    } catch {
      // the process ended meanwhile
    }
  }
  return kilobytes / 1024;
}

async function until(page, expression) {
  const deadline = Date.now() + LIMIT_MS;
  while (Date.now() < deadline) {
    const { result } = await page.Runtime.evaluate({ expression, returnByValue: true });
    if (result.value === true) return Date.now();
    await sleep(20);
  }
  throw new Error(`not reached: ${expression}`);
}

const click = (page, selector, text) =>
  page.Runtime.evaluate({
    expression: `[...document.querySelectorAll(${JSON.stringify(selector)})]
      .find((element) => element.textContent === ${JSON.stringify(text)})?.click()`,
    // A file chooser opens only on the user's own action.
    userGesture: true,
  });

async function attach(port) {
  const deadline = Date.now() + LIMIT_MS;
  while (Date.now() < deadline) {
    try {
      const target = (await CDP.List({ host: "127.0.0.1", port })).find((candidate) =>
        candidate.url.startsWith("zanto://app"),
      );
      if (target) return await CDP({ host: "127.0.0.1", port, target: target.id });
    } catch {
      // the debugging port is not open yet
    }
    await sleep(20);
  }
  throw new Error("no page");
}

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
  const backupFile = join(home, "backup.zanto-backup");
  prepare(env, join(home, "data", "app.zanto.desktop"), backupFile);
  const port = await freePort();
  const child = spawn(join(BIN, "zanto"), [], {
    stdio: "ignore",
    env: { ...env, QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` },
  });
  try {
    const page = await attach(port);
    await page.Page.enable();
    await page.DOM.enable();
    await page.Page.setInterceptFileChooserDialog({ enabled: true });
    await until(page, `document.querySelector('[title="⚙️ Einstellungen"]') !== null`);
    await page.Runtime.evaluate({
      expression: `document.querySelector('[title="⚙️ Einstellungen"]').click()`,
    });
    await until(page, `document.getElementById("settings-section-backup") !== null`);
    const chooser = new Promise((resolve) => page.Page.fileChooserOpened(resolve));
    await click(page, "button", "📂 Datenbank importieren");
    const { backendNodeId } = await chooser;
    await page.DOM.setFileInputFiles({ files: [backupFile], backendNodeId });
    await until(page, `document.getElementById("security_password") !== null`);
    await page.Runtime.evaluate({
      expression: `(() => {
        const field = document.getElementById("security_password");
        field.value = ${JSON.stringify(PASSWORD)};
        field.dispatchEvent(new Event("input", { bubbles: true }));
        field.form.requestSubmit();
      })()`,
    });
    const submitted = Date.now();
    await until(page, `document.body.textContent.includes("ACHTUNG: Ein Import")`);
    const confirmShown = Date.now();
    await click(page, "button", "Bestätigen");
    const confirmed = Date.now();
    const done = await until(
      page,
      `document.body.textContent.includes("Datenbank erfolgreich importiert!")`,
    );
    const memory = peakMemory(child.pid);
    await page.close();
    return { ms: confirmShown - submitted + (done - confirmed), memory };
  } finally {
    child.kill("SIGKILL");
    await new Promise((resolve) => child.once("exit", resolve));
    rmSync(home, { recursive: true, force: true });
  }
}

const { ms, memory } = await run();
console.log(`zanto/backup_import_200mib_to_success: ${ms.toFixed(0)} ms`);
console.log(`zanto/backup_import_200mib_peak_memory: ${memory.toFixed(0)} MiB`);
