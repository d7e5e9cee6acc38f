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
import { descendantStarts } from "./process-starts.mjs";
import { median, until } from "./kit/timing.mjs";
import { evaluate, newHome, startWindow } from "./kit/window.mjs";

const RUNS = 7;
const LIMIT_MS = 30_000;
const ENGINE_HELPER = "QtWebEngineProcess";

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

/** The points of one start, in ms after the process start. */
async function startOnce() {
  const { home, remove } = newHome();
  const deadline = Date.now() + LIMIT_MS;
  let window;
  try {
    window = await startWindow(home, deadline);
    const { child, page, startedAt: started } = window;
    let timeline = null;
    await until(
      async () => (timeline = await evaluate(page, PAGE_TIMELINE)) !== null,
      deadline,
      "the first paint",
    );
    const points = { start: 0, engine: engineLaunch(child.pid) };
    for (const [name, epochMs] of Object.entries(timeline)) {
      if (epochMs === null) throw new Error(`the page left no ${name} mark`);
      points[name] = epochMs - started;
    }
    return points;
  } finally {
    if (window) {
      await window.page.close();
      window.child.kill("SIGKILL");
      await window.exited;
    }
    remove();
  }
}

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
