// What the page's main thread spends its time on while a benchmark measures it: the engine's own
// trace of an interval, read over the debugging connection, with each top-level task of the
// renderer's main thread put in one kind by what ran inside it. Tracing slows the page down, so
// its times explain a figure but never replace it.

const CATEGORIES = [
  "toplevel",
  "devtools.timeline",
  "disabled-by-default-devtools.timeline",
  "v8.execute",
  "blink",
  "cc",
].join(",");

/** The kind of a top-level task, from the names and data of the events inside it. */
function kindOf(inside) {
  const has = (name) => inside.some((event) => event.name === name);
  if (has("ThreadProxy::BeginMainFrame")) return "frame (style, layout, paint, commit)";
  if (has("TimerFire")) return "timer";
  if (has("FireIdleCallback")) return "idle callback";
  if (inside.some((event) => event.args?.data?.url?.endsWith("qwebchannel.js"))) {
    return "channel message";
  }
  if (has("ResourceFetcher::requestResource") || has("SimpleWatcher::OnHandleReady")) {
    return "network";
  }
  if (inside.some((event) => event.name.startsWith("V8.GC") || event.name.endsWith("GC"))) {
    return "garbage collection";
  }
  if (inside.every((event) => event.name === "ThreadControllerImpl::RunTask")) {
    return "compositor notice (no traced work)";
  }
  return `other (${inside.find((event) => event.name !== "ThreadControllerImpl::RunTask")?.name})`;
}

/** The renderer main thread's top-level tasks in `events`, each with the events inside it. */
function topLevelTasks(events) {
  const threads = new Map();
  for (const event of events) {
    if (event.ph === "M" && event.name === "thread_name") {
      threads.set(`${event.pid}:${event.tid}`, event.args.name);
    }
  }
  const main = events
    .filter(
      (event) => event.ph === "X" && threads.get(`${event.pid}:${event.tid}`) === "CrRendererMain",
    )
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const tasks = [];
  let open = null;
  for (const event of main) {
    if (open && event.ts + event.dur <= open.end) open.inside.push(event);
    else if (event.name === "RunTask") {
      open = { end: event.ts + event.dur, ms: event.dur / 1000, inside: [] };
      tasks.push(open);
    }
  }
  return tasks;
}

/**
 * Traces the page while `during` runs; answers `during`'s result and the main thread's time by
 * kind of task, largest first: [{ kind, tasks, ms }].
 */
export async function traceMainThread(page, during) {
  const events = [];
  const stopListening = page.Tracing.dataCollected(({ value }) => events.push(...value));
  await page.Tracing.start({ categories: CATEGORIES, transferMode: "ReportEvents" });
  let result;
  try {
    result = await during();
  } finally {
    const complete = new Promise((resolve) => page.Tracing.tracingComplete(resolve));
    await page.Tracing.end();
    await complete;
    stopListening();
  }
  const byKind = new Map();
  for (const task of topLevelTasks(events)) {
    const kind = kindOf(task.inside);
    const sum = byKind.get(kind) ?? { kind, tasks: 0, ms: 0 };
    sum.tasks += 1;
    sum.ms += task.ms;
    byKind.set(kind, sum);
  }
  return { result, breakdown: [...byKind.values()].sort((a, b) => b.ms - a.ms) };
}

/** The breakdown as lines of text: milliseconds, tasks and kind. */
export function breakdownLines(breakdown) {
  return breakdown.map(
    ({ kind, tasks, ms }) =>
      `${ms.toFixed(2).padStart(8)} ms ${String(tasks).padStart(4)}× ${kind}`,
  );
}
