import { execFile, spawn, type ChildProcess } from "node:child_process";
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { request } from "node:https";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { promisify } from "node:util";
import { computed, signal } from "@preact/signals";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { useTransport } from "../../shell/bridge";
import { argsWithTexts, settleAnswer, type CommandTransport } from "../../shell/transport";
import { applyLoreAddition } from "./lore-entry-import";
import { loreWorld } from "./lore-online-fixture";
import { createLoreOnlineCells } from "./lore-online-cells";
import { createLoreOnline } from "./lore-online-model";

// The online lore end to end: the page's model, the native lore commands in a real zanto-invoke,
// the fake lore service over HTTPS with its own test certificate authority, and the access token
// in a private Secret Service of this run.

const BIN = process.env.ZANTO_BIN_DIR ?? "";
const run = promisify(execFile);

let scratch = "";
let fake: { port: number; ca: Buffer } | null = null;
const children: ChildProcess[] = [];

/** Starts `command` as a child that ends with this run. */
function start(command: string, args: string[], env?: NodeJS.ProcessEnv) {
  const child = spawn(command, args, { env: env ?? process.env });
  children.push(child);
  return child;
}

function firstLine(child: ChildProcess): Promise<string> {
  if (!child.stdout) throw new Error("no standard output");
  return new Promise((resolve) => {
    createInterface({ input: child.stdout as NodeJS.ReadableStream }).once("line", resolve);
  });
}

/**
 * A session bus of its own with an unlocked keyring whose files live in `folder`, so the account
 * commands keep their token in a real Secret Service and never in the user's own keyring.
 * Answers the bus address once the keyring has taken its name on the bus.
 */
async function privateSecretService(folder: string): Promise<string> {
  const runtime = join(folder, "run");
  mkdirSync(runtime, { recursive: true });
  chmodSync(runtime, 0o700);
  const bus = start("dbus-daemon", [
    "--session",
    "--nofork",
    "--print-address=1",
    `--address=unix:path=${join(runtime, "bus")}`,
  ]);
  const address = await firstLine(bus);
  const env = {
    PATH: process.env.PATH,
    HOME: folder,
    XDG_DATA_HOME: join(folder, "share"),
    XDG_RUNTIME_DIR: runtime,
    DBUS_SESSION_BUS_ADDRESS: address,
  };
  const keyring = start(
    "gnome-keyring-daemon",
    ["--foreground", "--unlock", "--components=secrets"],
    env,
  );
  // The keyring's own password only guards this throw-away keyring.
  keyring.stdin.end("zanto-test-keyring");
  const named = async () => {
    const { stdout } = await run(
      "dbus-send",
      [
        "--session",
        "--print-reply",
        "--dest=org.freedesktop.DBus",
        "/org/freedesktop/DBus",
        "org.freedesktop.DBus.NameHasOwner",
        "string:org.freedesktop.secrets",
      ],
      { env },
    );
    return stdout.includes("boolean true");
  };
  while (!(await named())) await new Promise((resolve) => setTimeout(resolve, 20));
  return address;
}

/** Sends one request per line and settles the answers in order, as zanto-invoke writes them. */
function invokeHost(child: ChildProcess) {
  const waiting: ((line: string) => void)[] = [];
  const answered: (() => void)[] = [];
  const answers: string[] = [];
  createInterface({ input: child.stdout as NodeJS.ReadableStream }).on("line", (line) => {
    answers.push(line);
    waiting.shift()?.(line);
    for (const wake of answered.splice(0)) wake();
  });
  const transport: CommandTransport = {
    listen: () => undefined,
    call: (name, given, sending) =>
      new Promise((resolve, reject) => {
        // The answer is awaited and the request written in one step, so they stay in step.
        void argsWithTexts(given, sending).then((args) => {
          waiting.push((line) => {
            try {
              resolve(settleAnswer(JSON.parse(line)));
            } catch (error) {
              reject(error instanceof Error ? error : new Error(String(error)));
            }
          });
          child.stdin?.write(`${JSON.stringify({ cmd: name, args })}\n`);
        });
      }),
  };
  return {
    transport,
    /** Every answer line so far, as zanto-invoke wrote it. */
    answers,
    running: () => waiting.length > 0,
    nextAnswer: () =>
      new Promise<void>((resolve) => {
        answered.push(resolve);
      }),
  };
}

let host: ReturnType<typeof invokeHost>;

/** Asks the fake lore service's control paths, trusting only its test authority. */
function fakeControl(path: string, body?: unknown): Promise<unknown> {
  const service = fake;
  if (!service) throw new Error("the fake lore service did not start");
  return new Promise((resolve, reject) => {
    const call = request(
      {
        host: "127.0.0.1",
        port: service.port,
        servername: "zanto.example",
        ca: service.ca,
        method: body === undefined ? "GET" : "POST",
        path,
        headers: { Host: "zanto.example", "Content-Type": "application/json" },
      },
      (response) => {
        let text = "";
        response.setEncoding("utf8");
        response.on("data", (chunk: string) => (text += chunk));
        response.on("end", () => {
          resolve(text === "" ? null : JSON.parse(text));
        });
      },
    );
    call.on("error", reject);
    call.end(body === undefined ? undefined : JSON.stringify(body));
  });
}

beforeAll(async () => {
  scratch = mkdtempSync(join(tmpdir(), "zanto-lore-"));
  const busAddress = await privateSecretService(join(scratch, "keyring"));
  const service = start(join(BIN, "fake-lore-service"), [join(scratch, "fake")]);
  const started = JSON.parse(await firstLine(service)) as {
    port: number;
    connectTo: string;
    caFile: string;
  };
  fake = { port: started.port, ca: readFileSync(started.caFile) };
  const invoker = start(
    join(BIN, "zanto-invoke"),
    [
      "--data-dir",
      join(scratch, "data"),
      "--lore-connect-to",
      started.connectTo,
      "--lore-ca-file",
      started.caFile,
      "--record-opened",
      join(scratch, "opened.txt"),
    ],
    { ...process.env, DBUS_SESSION_BUS_ADDRESS: busAddress },
  );
  host = invokeHost(invoker);
  useTransport(host.transport);
}, 30_000);

afterAll(async () => {
  vi.restoreAllMocks();
  const ended = children.map(
    (child) =>
      new Promise((resolve) => {
        if (child.exitCode !== null || child.signalCode !== null) resolve(null);
        else child.once("exit", resolve);
      }),
  );
  for (const child of children.reverse()) child.kill();
  await Promise.all(ended);
  rmSync(scratch, { recursive: true, force: true });
});

const world = loreWorld();
const online = createLoreOnline({
  cells: createLoreOnlineCells("de", signal(false)),
  lorebook: world.lorebook,
  chats: world.chats,
  openChat: computed(() => null),
  profiles: () => world.profiles,
  language: signal("de"),
  selectedEntryId: signal(""),
  addLoreEntry: (addition) => {
    applyLoreAddition(world, addition);
  },
  selectEntry: () => undefined,
  setEntryLanguage: () => undefined,
  dialogs: { showMessage: () => Promise.resolve(), showConfirm: () => Promise.resolve(true) },
  openTrustedLink: () => Promise.resolve(),
  makeId: world.makeId,
});

/**
 * Lets the page's time run on until `done`: while a command is with zanto-invoke it waits for
 * the answer, else it moves the clock a second on.
 */
async function runClockUntil(done: () => boolean): Promise<void> {
  while (!done()) {
    if (host.running()) await host.nextAnswer();
    else await vi.advanceTimersByTimeAsync(1_000);
  }
}

interface RecordedRequest {
  path: string;
  headers: Record<string, string>;
}

describe("the online lore against the lore service", () => {
  it("lists the catalogue and downloads an entry into the lorebook", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    await online.loadLoreCatalog();
    expect(online.cells.loreWebError.value).toBe("");
    expect(online.cells.loreWebStatus.value).toBe("2 Online-Einträge geladen.");
    const row = online.cells.loreCatalog.value.find((entry) => entry.id === "mondturm-0001");
    expect(row?.language).toBe("de");
    if (!row) return;
    await online.downloadLoreEntry(row);
    expect(online.cells.loreWebError.value).toBe("");
    expect(online.cells.loreWebStatus.value).toMatch(
      /^„.+“ wurde als neuer lokaler Eintrag geladen\. Originalsprache: Deutsch\./,
    );
    expect(world.lorebook.value).toHaveLength(2);
  });

  it("links the account by a code confirmed in the browser", async () => {
    await online.refreshLoreAccount(true);
    expect(online.cells.loreAccount.value.connected).toBe(false);
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date"] });
    try {
      await online.connectLoreAccount();
      expect(online.cells.loreWebError.value).toBe("");
      expect(online.cells.loreLinkCode.value).toBe("WXYZ-2345");
      expect(readFileSync(join(scratch, "opened.txt"), "utf8")).toBe(
        "https://zanto.example/lore/account/?view=connect&code=WXYZ-2345\n",
      );
      await runClockUntil(() => !online.cells.loreLinkPolling.value);
    } finally {
      vi.useRealTimers();
    }
    expect(online.cells.loreWebError.value).toBe("");
    expect(online.cells.loreWebStatus.value).toBe(
      "ZANTO ist jetzt sicher mit dem Konto „Leser“ verbunden.",
    );
    expect(online.cells.loreLinkCode.value).toBe("");
    await online.refreshLoreAccount(true);
    expect(online.cells.loreAccount.value).toEqual({
      connected: true,
      displayName: "Leser",
      role: "user",
    });
  });

  it("publishes an entry, which then waits for moderation", async () => {
    await online.publishLore("lore_a");
    expect(online.cells.loreWebError.value).toBe("");
    expect(online.cells.loreWebStatus.value).toBe(
      "„Taverne“ wurde sicher übertragen und wartet jetzt auf die Moderationsfreigabe. Bis dahin bleibt eine bereits veröffentlichte ältere Version unverändert.",
    );
  });

  it("disconnects when the service refuses the token of an upload", async () => {
    await fakeControl("/__fake/script", {
      path: "/lore/api/upload.php",
      reply: { status: 401, body: '{"error":"unauthorized"}' },
    });
    await online.publishLore("lore_a");
    expect(online.cells.loreWebError.value).toBe(
      "Die Kontoverbindung ist abgelaufen oder wurde widerrufen. Verbinde ZANTO erneut.",
    );
    expect(online.cells.loreAccount.value.connected).toBe(false);
    // Gone from the credential store too, though the service would still take it for a status.
    await online.refreshLoreAccount(true);
    expect(online.cells.loreAccount.value.connected).toBe(false);
  });
  it("keeps the access token out of every answer", async () => {
    const requests = (await fakeControl("/__fake/requests")) as RecordedRequest[];
    const upload = requests.find((recorded) => recorded.path === "/lore/api/upload.php");
    const token = /^Bearer (zanto_\S+)$/.exec(upload?.headers.Authorization ?? "")?.[1] ?? "";
    expect(token).not.toBe("");
    expect(host.answers.filter((line) => line.includes(token))).toEqual([]);
    expect(host.answers.filter((line) => line.includes("access_token"))).toEqual([]);
  });
});
