// Runs every web and window benchmark one after another and prints their figures. A benchmark
// that fails is named on standard error and the others still run; the run then ends with status 1.
import { spawnSync } from "node:child_process";
import { fileURLToPath } from "node:url";

const BENCHMARKS = [
  "run.mjs",
  "startup.mjs",
  "session-end.mjs",
  "save-in-window.mjs",
  "lock-unlock.mjs",
  "backup-import.mjs",
  "games.mjs",
  "game-ticks.mjs",
  "lorebook.mjs",
  "lore-catalog.mjs",
  "theater.mjs",
  "help.mjs",
  "restyle.mjs",
  "chat-streaming.mjs",
  "picture-save.mjs",
];

const failed = [];
for (const benchmark of BENCHMARKS) {
  const file = fileURLToPath(new URL(benchmark, import.meta.url));
  const run = spawnSync(process.execPath, [file], { stdio: "inherit" });
  if (run.status !== 0) {
    console.error(`FAILED web/bench/${benchmark}: ended with ${run.status ?? run.signal}`);
    failed.push(benchmark);
  }
}
if (failed.length > 0) {
  console.error(`Web benchmarks failed: ${failed.join(", ")}`);
  process.exit(1);
}
