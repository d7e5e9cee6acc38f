import { spawn } from "node:child_process";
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
import { FAKE_KOBOLD_URL } from "./fake-kobold-http";
import { BIN, waitFor } from "./zanto-app";

// The compiled KoboldCpp stand-in, copied under a real build's name into a test's home, started
// there as a server where the test itself talks to it, and what it recorded of its runs.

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

/** A fake the test started itself, serving on port 5001. */
export interface FakeKoboldServer {
  stop(): Promise<void>;
}

async function launchedPid(): Promise<number | null> {
  try {
    const answer = await fetch(`${FAKE_KOBOLD_URL}/__fake/launch`);
    return ((await answer.json()) as { pid: number }).pid;
  } catch {
    return null; // not listening yet
  }
}

/**
 * Installs the fake in `folder` and starts it as a server on port 5001, with KoboldCpp's
 * arguments `args` (a model file first). It is ready once it answers as itself: another program
 * holding the port must not pass for it.
 */
export async function startFakeKoboldServer(
  folder: string,
  args: string[] = [],
): Promise<FakeKoboldServer> {
  const child = spawn(installFakeKobold(folder).path, args, {
    stdio: ["ignore", "ignore", "pipe"],
  });
  let complaint = "";
  child.stderr.setEncoding("utf8").on("data", (text: string) => (complaint += text));
  const exited = new Promise<void>((resolve) => {
    child.once("exit", () => {
      resolve();
    });
  });
  try {
    await waitFor(async () => {
      if (child.exitCode !== null) {
        throw new Error(`The fake KoboldCpp ended with ${child.exitCode}: ${complaint}`);
      }
      return (await launchedPid()) === child.pid;
    });
  } catch (error) {
    child.kill("SIGKILL");
    throw error;
  }
  return {
    stop: async () => {
      if (child.exitCode === null) child.kill("SIGTERM");
      await exited;
    },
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
