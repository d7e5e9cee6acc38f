// Reads what one native benchmark program reported and prints one figure per benchmark:
// "name: median". Every benchmark it listed must have a median; one that failed or left no
// figure is named on standard error with its reason, and the script then exits with status 1.
//
// usage: node native-bench-figures.mjs PROGRAM LISTED_NAMES_FILE JSON_REPORT_FILE
import { readFileSync } from "node:fs";

const [program, namesFile, reportFile] = process.argv.slice(2);
const shownName = (runName) => runName.replace(/\/real_time$/, "");
// A benchmark's own counters (such as a memory figure) follow its time.
const standard = new Set([
  "family_index",
  "per_family_instance_index",
  "repetitions",
  "threads",
  "iterations",
  "real_time",
  "cpu_time",
  "bytes_per_second",
  "items_per_second",
  "repetition_index",
]);
const counters = (run) =>
  Object.entries(run)
    .filter(([key, value]) => typeof value === "number" && !standard.has(key))
    .map(([key, value]) => ` ${key}=${value}`)
    .join("");
const problems = [];

let runs = [];
try {
  const report = JSON.parse(readFileSync(reportFile, "utf8"));
  if (!Array.isArray(report.benchmarks))
    throw new Error("it lists no benchmarks");
  runs = report.benchmarks;
} catch (error) {
  problems.push(`${program}: no readable report (${error.message})`);
}

const medians = new Map();
const failed = new Set();
for (const run of runs) {
  if (run.error_occurred) {
    if (!failed.has(run.run_name))
      problems.push(`${shownName(run.run_name)}: ${run.error_message}`);
    failed.add(run.run_name);
  } else if (
    run.aggregate_name === "median" &&
    Number.isFinite(run.real_time)
  ) {
    medians.set(run.run_name, run);
  }
}

const listed = readFileSync(namesFile, "utf8")
  .split("\n")
  .filter((line) => line.trim() !== "");
if (listed.length === 0) problems.push(`${program}: lists no benchmarks`);
for (const name of listed) {
  const median = medians.get(name);
  if (median) {
    console.log(
      `${shownName(name)}: ${median.real_time.toFixed(3)} ${median.time_unit} median${counters(median)}`,
    );
  } else if (!failed.has(name) && runs.length > 0) {
    problems.push(`${shownName(name)}: no figure`);
  }
}

for (const problem of problems) console.error(`FAILED ${problem}`);
process.exit(problems.length > 0 ? 1 : 0);
