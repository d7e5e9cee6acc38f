// What the benchmarks of the real window share: the built programs, a home of their own for
// each run, 200 chats of 500 messages, values stored before the window starts, and the page
// reached over the window's remote-debugging port on Qt's offscreen platform.
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import CDP from "chrome-remote-interface";

export const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../build/ci/bin", import.meta.url));
export const APP_ID = "app.zanto.desktop";

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function storedChats() {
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

/** Stores `values` through zanto-invoke before the window starts. */
export function store(home, values) {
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

export async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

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

export async function evaluate(page, expression) {
  const { result } = await page.Runtime.evaluate({ expression, returnByValue: true });
  return result.value;
}

/** One stored value's text, or its length, read straight from the database. */
export function storedColumn(home, key, column) {
  const database = join(home, "data", APP_ID, "holma_rp.db");
  const query = `SELECT ${column} FROM app_state WHERE key = '${key}'`;
  return execFileSync("sqlite3", ["-cmd", ".timeout 5000", database, query], {
    encoding: "utf8",
  }).trim();
}
