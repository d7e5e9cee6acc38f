// Runs every web benchmark (*.bench.ts) and prints one figure per line: "name: median". When the
// run fails, leaves no readable result or a benchmark without a figure, it says so on standard
// error and ends with status 1.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";

/** Runs the benchmarks, prints their figures and answers what went wrong. */
function runBenchmarks(output) {
  const run = spawnSync(
    "npx",
    [
      "vitest",
      "bench",
      "--run",
      // One file at a time, so no benchmark shares the processor with another.
      "--no-file-parallelism",
      "--outputJson",
      output,
    ],
    { stdio: ["ignore", "ignore", "inherit"] },
  );
  if (run.status !== 0) return [`web benchmarks: vitest ended with ${run.status ?? run.signal}`];
  let report;
  try {
    report = JSON.parse(readFileSync(output, "utf8"));
  } catch (error) {
    return [`web benchmarks: no readable result (${error.message})`];
  }
  const problems = [];
  let count = 0;
  for (const file of report.files) {
    for (const group of file.groups) {
      for (const bench of group.benchmarks) {
        count += 1;
        if (Number.isFinite(bench.median)) {
          console.log(`web/${bench.name}: ${bench.median.toFixed(3)} ms median`);
        } else {
          // Vitest keeps a benchmark's error to itself unless the benchmark asks to throw.
          const where = relative(process.cwd(), file.filepath);
          problems.push(`web/${bench.name} (${where}): no figure, it threw or did not run`);
        }
      }
    }
  }
  if (count === 0) problems.push("web benchmarks: none ran");
  return problems;
}

const folder = mkdtempSync(join(tmpdir(), "zanto-bench-"));
let problems;
try {
  problems = runBenchmarks(join(folder, "bench.json"));
} finally {
  rmSync(folder, { recursive: true, force: true });
}
for (const problem of problems) console.error(`FAILED ${problem}`);
process.exit(problems.length > 0 ? 1 : 0);
