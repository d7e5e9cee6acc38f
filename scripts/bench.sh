#!/usr/bin/env bash
# Runs every benchmark of the project and prints one figure per line: "name: median".
set -euo pipefail
bin=${1:?usage: bench.sh BUILD_BIN_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

for bench in "$bin"/bench_*; do
  [[ -x $bench ]] || continue
  "$bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null |
    node -e '
      const standard = new Set(["family_index", "per_family_instance_index", "repetitions",
        "threads", "iterations", "real_time", "cpu_time", "bytes_per_second", "items_per_second",
        "repetition_index"]);
      let text = "";
      process.stdin.on("data", (chunk) => (text += chunk));
      process.stdin.on("end", () => {
        for (const run of JSON.parse(text).benchmarks) {
          if (run.aggregate_name !== "median") continue;
          const name = run.run_name.replace(/\/real_time$/, "");
          // A benchmark'"'"'s own counters (such as a memory figure) follow its time.
          const counters = Object.entries(run)
            .filter(([key, value]) => typeof value === "number" && !standard.has(key))
            .map(([key, value]) => ` ${key}=${value}`)
            .join("");
          console.log(`${name}: ${run.real_time.toFixed(3)} ${run.time_unit} median${counters}`);
        }
      });'
done

(cd "$here/web" && npm run --silent bench)
