// Measures how long ZANTO takes from process start to the first paint of its page, with an empty
// data folder each time, on Qt's offscreen platform. Prints one figure: "name: median".
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import CDP from "chrome-remote-interface";
import { freePort } from "./window-bench.mjs";

const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../build/ci/bin", import.meta.url));
const RUNS = 7;
const LIMIT_MS = 30_000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function firstPaintAfterStart() {
  const home = mkdtempSync(join(tmpdir(), "zanto-bench-"));
  const port = await freePort();
  const started = Date.now();
  const child = spawn(join(BIN, "zanto"), [], {
    stdio: "ignore",
    env: {
      PATH: "/usr/bin:/bin",
      HOME: home,
      XDG_DATA_HOME: join(home, "data"),
      XDG_CONFIG_HOME: join(home, "config"),
      XDG_CACHE_HOME: join(home, "cache"),
      XDG_RUNTIME_DIR: home,
      QT_QPA_PLATFORM: "offscreen",
      QTWEBENGINE_DISABLE_SANDBOX: "1",
      QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
    },
  });
  try {
    const deadline = started + LIMIT_MS;
    while (Date.now() < deadline) {
      try {
        const targets = await CDP.List({ host: "127.0.0.1", port });
        const target = targets.find((candidate) => candidate.url.startsWith("zanto://app"));
        if (target) {
          const page = await CDP({ host: "127.0.0.1", port, target: target.id });
          try {
            while (Date.now() < deadline) {
              const { result } = await page.Runtime.evaluate({
                expression: `(() => {
                  const paint = performance.getEntriesByName("first-paint")[0];
                  return paint ? performance.timeOrigin + paint.startTime : 0;
                })()`,
                returnByValue: true,
              });
              if (result.value > 0) return result.value - started;
              await sleep(20);
            }
          } finally {
            await page.close();
          }
        }
      } catch {
        // the debugging port is not open yet
      }
      await sleep(20);
    }
    throw new Error("no first paint");
  } finally {
    child.kill("SIGKILL");
    await new Promise((resolve) => child.once("exit", resolve));
    rmSync(home, { recursive: true, force: true });
  }
}

const times = [];
for (let run = 0; run < RUNS; run++) times.push(await firstPaintAfterStart());
times.sort((a, b) => a - b);
console.log(
  `zanto/start_to_first_paint_offscreen: ${times[Math.floor(RUNS / 2)].toFixed(0)} ms median`,
);
