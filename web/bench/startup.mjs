// Measures how long ZANTO takes from process start to the first paint of its page, with an empty
// data folder each time, on Qt's offscreen platform. Prints the figure, "name: median", and then
// where the time goes, one line per step with the median of that step over the runs (so the
// steps' medians add up to about the figure, not exactly):
//   native_start     process start, libraries, main, database, until the web engine launches
//                    its first helper process (read from /proc: 10 ms steps)
//   engine_start     the rest of the engine's start, the profile, page and window, until the
//                    page's navigation starts
//   html_served      the navigation until the host page has arrived
//   page_parsed      the page's render process takes the page and parses it, with the
//                    channel script
//   bundle_run       the page's script bundle fetched, compiled and run
//   first_render     the channel to the window connected and the page's first render
//   startup_to_reveal the page's start-up (stored settings read, data-protection check, theme)
//                    until it asks the window to show itself
//   reveal_to_paint  the window shown, the page laid out, drawn and composited
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import CDP from "chrome-remote-interface";
import { descendantStarts } from "./process-starts.mjs";
import { freePort } from "./window-bench.mjs";

const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../build/ci/bin", import.meta.url));
const RUNS = 7;
const LIMIT_MS = 30_000;
const ENGINE_HELPER = "QtWebEngineProcess";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page's timeline once it has painted: epoch milliseconds of each point, or null before
// the first paint. The marks are the page's own (main.tsx, reveal-window.ts).
const PAGE_TIMELINE = `(() => {
  const at = (entry) => (entry ? performance.timeOrigin + entry.startTime : null);
  const paint = at(performance.getEntriesByName("first-paint")[0]);
  if (paint === null) return null;
  const navigation = performance.getEntriesByType("navigation")[0];
  return {
    navigation: performance.timeOrigin,
    htmlServed: performance.timeOrigin + navigation.responseEnd,
    parsed: performance.timeOrigin + navigation.domInteractive,
    bundleRun: performance.timeOrigin + navigation.domContentLoadedEventStart,
    firstRender: at(performance.getEntriesByName("zanto:first-render")[0]),
    reveal: at(performance.getEntriesByName("zanto:window-reveal")[0]),
    paint,
  };
})()`;

const STEPS = [
  ["native_start", "start", "engine"],
  ["engine_start", "engine", "navigation"],
  ["html_served", "navigation", "htmlServed"],
  ["page_parsed", "htmlServed", "parsed"],
  ["bundle_run", "parsed", "bundleRun"],
  ["first_render", "bundleRun", "firstRender"],
  ["startup_to_reveal", "firstRender", "reveal"],
  ["reveal_to_paint", "reveal", "paint"],
];

/** When the engine launched its first helper process, in ms after the window's process start. */
function engineLaunch(pid) {
  const helpers = descendantStarts(pid).filter(({ args }) => args[0].endsWith(ENGINE_HELPER));
  if (helpers.length === 0) throw new Error("the web engine started no helper process");
  return Math.min(...helpers.map(({ afterRootMs }) => afterRootMs));
}

async function paintedTimeline(port, deadline) {
  while (Date.now() < deadline) {
    try {
      const targets = await CDP.List({ host: "127.0.0.1", port });
      const target = targets.find((candidate) => candidate.url.startsWith("zanto://app"));
      if (target) {
        const page = await CDP({ host: "127.0.0.1", port, target: target.id });
        try {
          while (Date.now() < deadline) {
            const { result } = await page.Runtime.evaluate({
              expression: PAGE_TIMELINE,
              returnByValue: true,
            });
            if (result.value) return result.value;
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
}

/** The points of one start, in ms after the process start. */
async function startOnce() {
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
    const timeline = await paintedTimeline(port, started + LIMIT_MS);
    const points = { start: 0, engine: engineLaunch(child.pid) };
    for (const [name, epochMs] of Object.entries(timeline)) {
      if (epochMs === null) throw new Error(`the page left no ${name} mark`);
      points[name] = epochMs - started;
    }
    return points;
  } finally {
    child.kill("SIGKILL");
    await new Promise((resolve) => child.once("exit", resolve));
    rmSync(home, { recursive: true, force: true });
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const runs = [];
for (let run = 0; run < RUNS; run++) runs.push(await startOnce());
console.log(
  `zanto/start_to_first_paint_offscreen: ${median(runs.map((points) => points.paint)).toFixed(0)} ms median`,
);
for (const [step, from, to] of STEPS) {
  const durations = runs.map((points) => points[to] - points[from]);
  console.log(
    `zanto/start_to_first_paint_offscreen/${step}: ${median(durations).toFixed(0)} ms median`,
  );
}
