// Runs every web benchmark (*.bench.ts) and prints one figure per line: "name: median".
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const folder = mkdtempSync(join(tmpdir(), "zanto-bench-"));
const output = join(folder, "bench.json");
try {
  const run = spawnSync(
    "npx",
    [
      "vitest",
      "bench",
      "--run",
      "--passWithNoTests",
      // One file at a time, so no benchmark shares the processor with another.
      "--no-file-parallelism",
      "--outputJson",
      output,
    ],
    { stdio: ["ignore", "ignore", "inherit"] },
  );
  if (run.status !== 0) process.exit(run.status ?? 1);
  let report;
  try {
    report = JSON.parse(readFileSync(output, "utf8"));
  } catch {
    process.exit(0); // no benchmark files yet
  }
  for (const file of report.files) {
    for (const group of file.groups) {
      for (const bench of group.benchmarks) {
        console.log(`web/${bench.name}: ${bench.median.toFixed(3)} ms median`);
      }
    }
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
