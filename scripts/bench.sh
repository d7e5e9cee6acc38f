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
      let text = "";
      process.stdin.on("data", (chunk) => (text += chunk));
      process.stdin.on("end", () => {
        for (const run of JSON.parse(text).benchmarks) {
          if (run.aggregate_name !== "median") continue;
          const name = run.run_name.replace(/\/real_time$/, "");
          console.log(`${name}: ${run.real_time.toFixed(3)} ${run.time_unit} median`);
        }
      });'
done

"$here/scripts/bench-file-envelopes.sh" "$bin"

(cd "$here/web" && npm run --silent bench)
