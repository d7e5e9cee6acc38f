import {
  copyFileSync,
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  readlinkSync,
} from "node:fs";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { BIN } from "./zanto-app";

// The compiled KoboldCpp stand-in, copied under a real build's name into a test's home, and
// what it recorded of its runs.

/** One run of the fake as it recorded it. */
export interface FakeRun {
  argv: string[];
  pid: number;
  model_path: string | null;
  context_size: number;
  port: number;
}

export interface FakeKobold {
  /** The copy's path, as the user would choose it. */
  readonly path: string;
  /** Every server run so far (not the `--help` and `--version` runs), oldest first. */
  serverRuns(): FakeRun[];
}

export function installFakeKobold(
  folder: string,
  config: Record<string, unknown> = {},
  name = "koboldcpp-linux-x64",
): FakeKobold {
  mkdirSync(folder, { recursive: true });
  const path = join(folder, name);
  // A copy, not a link: the clean-up at exit finds servers by their executable's own path.
  copyFileSync(join(BIN, "fake-koboldcpp"), path);
  writeFileSync(`${path}.fake.json`, JSON.stringify(config));
  const record = `${path}.fake-runs.jsonl`;
  return {
    path,
    serverRuns: () =>
      existsSync(record)
        ? readFileSync(record, "utf8")
            .split("\n")
            .filter((line) => line !== "")
            .map((line) => JSON.parse(line) as FakeRun)
            .filter((run) => !run.argv.includes("--help") && !run.argv.includes("--version"))
        : [],
  };
}

/** The processes whose executable is `path`. */
export function processesRunning(path: string): number[] {
  const found: number[] = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readlinkSync(`/proc/${entry}/exe`) === path) found.push(Number(entry));
    } catch {
      // gone, or not ours to read
    }
  }
  return found;
}
