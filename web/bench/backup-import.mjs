// Measures the window importing an encrypted backup of about 200 MiB, on Qt's offscreen
// platform: from the file's choice to the success message (the reading of the file and its
// crossing to the window, the decryption, the restore and the one batch write; not the time the
// confirmation waits for its click), and the peak resident memory of the window and its web-view
// processes. Prints both figures.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import {
  evaluate,
  invoke,
  newHome,
  processTree,
  storeReturningUser,
  submitPassword,
  untilInPage,
  withWindow,
} from "./kit/window.mjs";

const LIMIT_MS = 600_000;
const PASSWORD = "Messlauf Passwort 2026";
const TARGET_BYTES = Number(process.env.BACKUP_BENCH_MIB ?? 200) * 1024 * 1024;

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

function prepare(home, backupFile) {
  storeReturningUser(home);
  const [envelope] = invoke(home, [
    [
      "encrypt_database_backup",
      {
        texts: [backupPayload()],
        password: PASSWORD,
        appVersion: "v3.5.9",
        createdAt: new Date().toISOString(),
      },
    ],
  ]);
  writeFileSync(backupFile, envelope);
}

/** The peak resident memory (VmHWM) of each process of the tree, in MiB, by process name. */
function peakMemory(root) {
  const peaks = [];
  for (const pid of processTree(root)) {
    try {
      const status = readFileSync(`/proc/${pid}/status`, "utf8");
      const name = /Name:\s+(\S+)/.exec(status)?.[1] ?? String(pid);
      const kilobytes = Number(/VmHWM:\s+(\d+) kB/.exec(status)?.[1] ?? 0);
      peaks.push({ name, mib: kilobytes / 1024 });
    } catch {
      // the process ended meanwhile
    }
  }
  return peaks.sort((a, b) => b.mib - a.mib);
}

const click = (page, selector, text) =>
  page.Runtime.evaluate({
    expression: `[...document.querySelectorAll(${JSON.stringify(selector)})]
      .find((element) => element.textContent === ${JSON.stringify(text)})?.click()`,
    // A file chooser opens only on the user's own action.
    userGesture: true,
  });

async function importBackup(page, deadline, backupFile, windowPid) {
  const until = (expression) => untilInPage(page, expression, deadline);
  await page.Page.enable();
  await page.DOM.enable();
  await page.Page.setInterceptFileChooserDialog({ enabled: true });
  await until(`document.querySelector('[title="⚙️ Einstellungen"]') !== null`);
  await evaluate(page, `document.querySelector('[title="⚙️ Einstellungen"]').click()`);
  await until(`document.getElementById("settings-section-backup") !== null`);
  const chooser = new Promise((resolve) => page.Page.fileChooserOpened(resolve));
  await click(page, "button", "📂 Datenbank importieren");
  const { backendNodeId } = await chooser;
  // Timed from the file's choice: the page reads it, asks for the password (submitted at once)
  // and hands it to the window, partly before the password and partly after.
  const chosen = Date.now();
  await page.DOM.setFileInputFiles({ files: [backupFile], backendNodeId });
  await until(`document.getElementById("security_password") !== null`);
  await submitPassword(page, PASSWORD);
  const confirmShown = await until(`document.body.textContent.includes("ACHTUNG: Ein Import")`);
  // Timed again from the click: the page may do the restore's first work within it.
  const confirmed = Date.now();
  await click(page, "button", "Bestätigen");
  const done = await until(
    `document.body.textContent.includes("Datenbank erfolgreich importiert!")`,
  );
  return { ms: confirmShown - chosen + (done - confirmed), memory: peakMemory(windowPid) };
}

const { home, remove } = newHome();
let figures;
try {
  const backupFile = join(home, "backup.zanto-backup");
  prepare(home, backupFile);
  figures = await withWindow(home, LIMIT_MS, (page, deadline, child) =>
    importBackup(page, deadline, backupFile, child.pid),
  );
} finally {
  remove();
}
console.log(`zanto/backup_import_200mib_to_success: ${figures.ms.toFixed(0)} ms`);
const summed = figures.memory.reduce((sum, process) => sum + process.mib, 0);
console.log(`zanto/backup_import_200mib_peak_memory: ${summed.toFixed(0)} MiB summed`);
for (const [index, { name, mib }] of figures.memory.entries()) {
  console.log(`zanto/backup_import_200mib_peak_memory/${index + 1}_${name}: ${mib.toFixed(0)} MiB`);
}
