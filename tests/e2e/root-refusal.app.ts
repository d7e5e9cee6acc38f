import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { BIN, makeHome, type AppHome } from "./harness/zanto-app";

// Started as root, `zanto` and `make run` end at once with one sentence that says what to do,
// before the web engine or the build starts. A test that does not run as root becomes root in a
// user namespace of its own, which is what both check (the effective user id 0).

const REFUSAL =
  "ZANTO's web engine does not run as root, because its sandbox forbids it. Start ZANTO as a " +
  'normal user (README.md, section "Running as a normal user").\n';
const REPOSITORY = fileURLToPath(new URL("../..", import.meta.url));
const USER_NAMESPACE = "/usr/bin/unshare";
const isRoot = process.getuid?.() === 0;

interface Ended {
  readonly code: number | null;
  readonly stdout: string;
  readonly stderr: string;
}

/** Runs the command as user id 0 and waits for its end, collecting what it wrote. */
function runAsRoot(command: string, args: string[], env: NodeJS.ProcessEnv, cwd: string) {
  const [file, argv] = isRoot
    ? [command, args]
    : [USER_NAMESPACE, ["--map-root-user", command, ...args]];
  return new Promise<Ended>((resolve, reject) => {
    const child = spawn(file, argv, { env, cwd });
    let stdout = "";
    let stderr = "";
    child.stdout.on("data", (chunk: Buffer) => (stdout += chunk.toString()));
    child.stderr.on("data", (chunk: Buffer) => (stderr += chunk.toString()));
    child.once("error", reject);
    child.once("close", (code) => {
      resolve({ code, stdout, stderr });
    });
  });
}

const withoutKeys = (env: NodeJS.ProcessEnv, ...keys: string[]): NodeJS.ProcessEnv =>
  Object.fromEntries(Object.entries(env).filter(([key]) => !keys.includes(key)));

let home: AppHome;
/** What the user sees: the tests' home, but without the sandbox switch only the tests set. */
let userEnv: NodeJS.ProcessEnv;

beforeAll(() => {
  home = makeHome();
  userEnv = withoutKeys(home.env, "QTWEBENGINE_DISABLE_SANDBOX");
});

afterAll(() => {
  home.remove();
});

describe.skipIf(!isRoot && !existsSync(USER_NAMESPACE))("started as root", () => {
  it("zanto ends with status 1 and the one sentence, before any window or engine output", async () => {
    const ended = await runAsRoot(join(BIN, "zanto"), [], userEnv, home.root);
    expect(ended).toEqual({ code: 1, stdout: "", stderr: REFUSAL });
    // Nothing of the program ran: not even its application-data folder was made.
    expect(existsSync(join(home.root, "data", "app.zanto.desktop"))).toBe(false);
  });

  it("keeps running with the tests' sandbox switch, so the check is only the root one", async () => {
    // With the switch the program goes past the check; without a display Qt then ends it with its own
    // complaint about the display.
    const noDisplay = withoutKeys(home.env, "DISPLAY", "XAUTHORITY");
    const ended = await runAsRoot(join(BIN, "zanto"), [], noDisplay, home.root);
    expect(ended.stderr).not.toContain(REFUSAL.trim());
    expect(ended.stderr).toContain("qt.qpa");
  });

  it("make run says the same before it installs or builds anything", async () => {
    const ended = await runAsRoot(
      "make",
      ["run"],
      { ...userEnv, PATH: "/usr/bin:/bin" },
      REPOSITORY,
    );
    expect(ended.stdout).toBe("");
    expect(ended.stderr.startsWith(REFUSAL)).toBe(true);
    expect(ended.code).not.toBe(0);
  });
});
