import { spawn, execFile, type ChildProcess } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync, chmodSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import CDP from "chrome-remote-interface";

export const BIN =
  process.env.ZANTO_BIN_DIR ?? fileURLToPath(new URL("../../../build/ci/bin", import.meta.url));
const PAGE_ORIGIN = "zanto://app";
// How long a condition may take before the test fails. It only stops a hang: `make test` runs
// the windows beside other suites, and a busy machine must make a test slower, never red.
const WAIT_LIMIT_MS = 240_000;

/** A home of its own for one or more runs of ZANTO: data, configuration and cache folders. */
export interface AppHome {
  readonly root: string;
  readonly env: NodeJS.ProcessEnv;
  /** The file the test browser writes each opened address to. */
  readonly openedUrls: string;
  remove(): void;
}

/**
 * Makes a home whose default browser is a recording script: `xdg-open` there finds it through
 * the freedesktop default-application files, as it would find the user's browser.
 */
export function makeHome(): AppHome {
  const root = mkdtempSync(join(tmpdir(), "zanto-app-"));
  const data = join(root, "data");
  const config = join(root, "config");
  mkdirSync(join(data, "applications"), { recursive: true });
  mkdirSync(config, { recursive: true });
  const openedUrls = join(root, "opened-urls");
  const browser = join(root, "test-browser.sh");
  writeFileSync(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${openedUrls}'\n`);
  chmodSync(browser, 0o700);
  writeFileSync(
    join(data, "applications", "zanto-test-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Test browser\nExec=${browser} %u\n`,
  );
  writeFileSync(
    join(config, "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/https=zanto-test-browser.desktop\n",
  );
  const env: NodeJS.ProcessEnv = {
    PATH: "/usr/bin:/bin",
    HOME: root,
    DISPLAY: process.env.DISPLAY,
    XAUTHORITY: process.env.XAUTHORITY,
    XDG_DATA_HOME: data,
    XDG_CONFIG_HOME: config,
    XDG_CACHE_HOME: join(root, "cache"),
    XDG_RUNTIME_DIR: root,
    QTWEBENGINE_DISABLE_SANDBOX: "1",
  };
  return {
    root,
    env,
    openedUrls,
    remove: () => {
      rmSync(root, { recursive: true, force: true });
    },
  };
}

async function freePort(): Promise<number> {
  const server = createServer();
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const address = server.address();
  await new Promise((resolve) => server.close(resolve));
  if (address === null || typeof address === "string") throw new Error("no free port");
  return address.port;
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** One running `zanto`, attached over the remote-debugging port to its page. */
export interface RunningApp {
  readonly process: ChildProcess;
  readonly page: CDP.Client;
  /** Resolves with the exit code once the process has ended. */
  readonly exited: Promise<number | null>;
  /** Runs `expression` in the page and answers its (awaited) value. */
  evaluate<T>(expression: string): Promise<T>;
  /** Ends the process if it still runs. */
  kill(): Promise<void>;
}

export function startProcess(home: AppHome, port: number): ChildProcess {
  return spawn(join(BIN, "zanto"), [], {
    env: { ...home.env, QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}` },
    // Qt and the web engine talk a lot on standard error; an unread pipe would fill and stall it.
    stdio: "ignore",
  });
}

function exitOf(child: ChildProcess): Promise<number | null> {
  return new Promise((resolve) => {
    if (child.exitCode !== null) resolve(child.exitCode);
    else
      child.once("exit", (code) => {
        resolve(code);
      });
  });
}

async function attach(port: number, child: ChildProcess): Promise<CDP.Client> {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  while (Date.now() < deadline) {
    if (child.exitCode !== null) throw new Error(`zanto ended with ${child.exitCode}`);
    try {
      const targets = await CDP.List({ host: "127.0.0.1", port });
      const page = targets.find((target) => target.url.startsWith(PAGE_ORIGIN));
      if (page) return await CDP({ host: "127.0.0.1", port, target: page.id });
    } catch {
      // not listening yet
    }
    await sleep(50);
  }
  throw new Error("zanto's page did not appear");
}

/** Starts `zanto` in `home` and attaches to its page once the page has shown the window. */
export async function launch(home: AppHome): Promise<RunningApp> {
  const port = await freePort();
  const child = startProcess(home, port);
  const exited = exitOf(child);
  const page = await attach(port, child);
  // A page whose renderer has gone answers no evaluation: every pending and later one fails
  // with that, instead of waiting out the test's limit.
  const rendererGone = new Promise<never>((_resolve, reject) => {
    page.on("Inspector.targetCrashed", () => {
      reject(new Error("zanto's page renderer crashed"));
    });
  });
  rendererGone.catch(() => undefined);
  await page.Inspector.enable();
  const evaluate = async <T>(expression: string): Promise<T> => {
    const { result, exceptionDetails } = await Promise.race([
      page.Runtime.evaluate({ expression, awaitPromise: true, returnByValue: true }),
      rendererGone,
    ]);
    if (exceptionDetails) {
      throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    }
    return result.value as T;
  };
  await waitFor(() => evaluate<boolean>("document.visibilityState === 'visible'"));
  await waitFor(async () => (await windowState(home)).startsWith("viewable"));
  return {
    process: child,
    page,
    exited,
    evaluate,
    kill: async () => {
      await page.close().catch(() => undefined);
      if (child.exitCode === null) child.kill("SIGKILL");
      await exited;
    },
  };
}

/** Polls `check` until it holds; fails after `limitMs`. */
export async function waitFor(check: () => Promise<boolean> | boolean, limitMs = WAIT_LIMIT_MS) {
  const deadline = Date.now() + limitMs;
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`condition not met within ${limitMs} ms`);
    await sleep(25);
  }
}

const run = promisify(execFile);

/** A window as the X server sees it: "absent", or its map state and geometry. */
export async function windowState(home: AppHome, title = "ZANTO"): Promise<string> {
  const { stdout } = await run(join(BIN, "zanto-x11"), ["state", title], {
    env: home.env,
  });
  return stdout.trim();
}

/**
 * Follows the newest window titled `title` created from now on, through the X server's own
 * events, so that no state is missed however briefly it lasts: each state `windowState` would
 * print, in order. Resolves once it listens, before anything it should see is created.
 */
export async function watchWindow(home: AppHome, title = "ZANTO"): Promise<WindowWatch> {
  const child = spawn(join(BIN, "zanto-x11"), ["watch", title], {
    env: home.env,
    stdio: ["ignore", "pipe", "inherit"],
  });
  const states: string[] = [];
  const changed = new Set<() => void>();
  let ended: string | null = null;
  let buffered = "";
  const notify = () => {
    for (const listener of changed) listener();
  };
  child.stdout.setEncoding("utf8");
  child.stdout.on("data", (chunk: string) => {
    buffered += chunk;
    const lines = buffered.split("\n");
    buffered = lines.pop() ?? "";
    states.push(...lines);
    notify();
  });
  child.once("error", (error) => {
    ended = `zanto-x11 watch could not start: ${error.message}`;
    notify();
  });
  child.once("exit", (code, signal) => {
    ended = `zanto-x11 watch ended (${signal ?? code})`;
    notify();
  });
  const watch: WindowWatch = {
    states,
    until: (decide) =>
      new Promise((resolve, reject) => {
        const check = () => {
          let verdict: boolean;
          try {
            verdict = decide(states);
          } catch (error) {
            changed.delete(check);
            reject(error instanceof Error ? error : new Error(String(error)));
            return;
          }
          if (verdict) {
            changed.delete(check);
            resolve();
          } else if (ended !== null) {
            changed.delete(check);
            reject(new Error(`${ended}; the window was seen ${states.join(" → ")}`));
          }
        };
        changed.add(check);
        check();
      }),
    stop: () => {
      if (child.exitCode === null && child.signalCode === null) child.kill();
    },
  };
  await watch.until((seen) => seen.length > 0);
  return watch;
}

/** The states of one window as `watchWindow` follows it. */
export interface WindowWatch {
  /** Every state seen so far, the first being "absent" from before the window was created. */
  readonly states: readonly string[];
  /** Resolves once `decide` holds of the states seen so far; rejects with what it throws. */
  until(decide: (states: readonly string[]) => boolean): Promise<void>;
  stop(): void;
}

/** The frame theme the window asks the window manager for. */
export async function frameTheme(home: AppHome): Promise<string> {
  const { stdout } = await run(join(BIN, "zanto-x11"), ["theme", "ZANTO"], {
    env: home.env,
  });
  return stdout.trim();
}

/** The smallest size the window lets a user drag its frame to: "WIDTH HEIGHT", or "none". */
export async function minimumSize(home: AppHome): Promise<string> {
  const { stdout } = await run(join(BIN, "zanto-x11"), ["min-size", "ZANTO"], {
    env: home.env,
  });
  return stdout.trim();
}

/** Presses a window's close button (the request the window manager sends). */
export async function requestClose(home: AppHome, title = "ZANTO"): Promise<void> {
  await run(join(BIN, "zanto-x11"), ["close", title], { env: home.env });
}

/** The text the X clipboard holds, as its owner hands it to any program; "" when nobody owns it. */
export async function clipboardText(home: AppHome): Promise<string> {
  const { stdout } = await run(join(BIN, "zanto-x11"), ["clipboard"], {
    env: home.env,
  });
  return stdout;
}

/** Presses keys (xdotool's names) in whichever window has the focus. */
export async function pressKeys(home: AppHome, ...keys: string[]): Promise<void> {
  await run("xdotool", ["key", ...keys], { env: home.env });
}

/** Moves and resizes the window as a user dragging it would. */
export async function placeWindow(home: AppHome, x: number, y: number, w: number, h: number) {
  await run(join(BIN, "zanto-x11"), ["place", "ZANTO", ...[x, y, w, h].map(String)], {
    env: home.env,
  });
}

/** Turns the mouse wheel over the window with the control key held, as a user would. */
export async function controlWheel(home: AppHome, notches: number): Promise<void> {
  const clicks = Array.from({ length: notches }, () => ["click", "4"]).flat();
  await run("xdotool", ["mousemove", "300", "300", "keydown", "ctrl", ...clicks, "keyup", "ctrl"], {
    env: home.env,
  });
}

/**
 * Connects a channel client of the test's own inside the page and exposes `__call(name, args)`,
 * which answers the host's {ok} or {error} for one call, `__callForText(name, args)`, the same as
 * the page calls (`__answerAddresses` lists where long answers were fetched, `__fetchText(address)`
 * fetches as the page does), `__callWithFile(name, args, address)`, a call that hands over the
 * file behind an object URL, and `__events`, the
 * window events heard so far. It replaces the page's own client on the channel's transport.
 */
export const TEST_CHANNEL = `new Promise((resolve) => {
  new QWebChannel(qt.webChannelTransport, (channel) => {
    const host = channel.objects.host;
    const pending = new Map();
    let nextId = 1000000;
    window.__events = [];
    host.answered.connect((id, json) => pending.get(id)?.(JSON.parse(json)));
    host.answeredText.connect((id, text) => pending.get(id)?.({ ok: text }));
    window.__answerAddresses = [];
    window.__fetchText = (address) => new Promise((answer) => {
      const request = new XMLHttpRequest();
      request.open("GET", address);
      request.onload = () => answer(request.status === 200 ? request.responseText : request.status);
      request.onerror = () => answer("refused");
      request.send();
    });
    host.answeredTextAt.connect(async (id, address) => {
      window.__answerAddresses.push(address);
      const text = await window.__fetchText(address);
      pending.get(id)?.(typeof text === "string" ? { ok: text } : { error: "not fetched" });
    });
    host.windowEvent.connect((event) => window.__events.push(event));
    const calling = (send) => (name, args = {}) => new Promise((answer) => {
      const id = nextId++;
      pending.set(id, answer);
      send(id, name, JSON.stringify(args));
    });
    window.__call = calling((id, name, json) => host.invoke(id, name, json));
    // As the page calls: a text value comes back as the text, a long one fetched.
    window.__callForText = calling((id, name, json) => host.invokeAnsweringText(id, name, json));
    // As the page hands over a chosen file: the window reads it through its object URL.
    window.__callWithFile = (name, args, address) =>
      calling((id, callName, json) => host.invokeWithFile(id, callName, json, address))(name, args);
    resolve(true);
  });
})`;

async function focusedWindowName(home: AppHome): Promise<string> {
  try {
    const { stdout } = await run("xdotool", ["getwindowfocus", "getwindowname"], { env: home.env });
    return stdout.trim();
  } catch {
    return ""; // no window has the focus yet
  }
}

/** Answers a file picker of the page: types the path into it once it shows, then Return. */
export async function answerFilePicker(home: AppHome, title: string, path: string) {
  const picker = `${title} \u2014 ZANTO`;
  await waitFor(async () => (await windowState(home, picker)).startsWith("viewable"));
  // Keys go to the window that has the input focus, which the picker may take after it shows.
  await waitFor(async () => (await focusedWindowName(home)) === picker);
  await run("xdotool", ["type", "--delay", "20", "--", path], {
    env: home.env,
  });
  await pressKeys(home, "Return");
  await waitFor(async () => (await windowState(home, picker)) === "absent");
}

const QUIT_QUESTION = "ZANTO wirklich beenden?";

/**
 * Closes the window as the user does in a German interface: the close request, then OK on the
 * quit question. Answers the exit code.
 */
export async function quitThroughQuestion(app: RunningApp, home: AppHome): Promise<number | null> {
  await requestClose(home);
  await waitFor(
    async () =>
      (
        await app.evaluate<string | null>(
          "document.querySelector('#app_dialog_message')?.textContent ?? null",
        )
      )?.startsWith(QUIT_QUESTION) ?? false,
  );
  // The click closes the window, and the page with it: it runs after this call has answered.
  await app.evaluate("setTimeout(() => document.querySelector('.app-dialog-primary').click())");
  return app.exited;
}
