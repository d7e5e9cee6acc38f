import { spawn, type ChildProcessWithoutNullStreams } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { computed, signal } from "@preact/signals";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import { useTransport } from "../../shell/bridge";
import { settleAnswer, type CommandTransport } from "../../shell/transport";
import { applyLoreAddition } from "./lore-entry-import";
import { loreWorld } from "./lore-online-fixture";
import { createLoreOnline } from "./lore-online-model";

// The online catalogue end to end: the page's model, the native lore commands in a real
// zanto-invoke, and the fake lore service over HTTPS with its own test certificate authority.

const BIN = process.env.ZANTO_BIN_DIR ?? "";
const FAKE_LORE = join(BIN, "fake-lore-service");

let scratch = "";
let fake: ChildProcessWithoutNullStreams | null = null;
let invoker: ChildProcessWithoutNullStreams | null = null;

/** Sends one request per line and settles the answers in order, as zanto-invoke writes them. */
function invokeTransport(child: ChildProcessWithoutNullStreams): CommandTransport {
  const waiting: ((line: string) => void)[] = [];
  createInterface({ input: child.stdout }).on("line", (line) => waiting.shift()?.(line));
  return {
    listen: () => undefined,
    call: (name, args) =>
      new Promise((resolve, reject) => {
        waiting.push((line) => {
          try {
            resolve(settleAnswer(JSON.parse(line)));
          } catch (error) {
            reject(error instanceof Error ? error : new Error(String(error)));
          }
        });
        child.stdin.write(`${JSON.stringify({ cmd: name, args })}\n`);
      }),
  };
}

function firstLine(child: ChildProcessWithoutNullStreams): Promise<string> {
  return new Promise((resolve) => {
    createInterface({ input: child.stdout }).once("line", resolve);
  });
}

beforeAll(async () => {
  scratch = mkdtempSync(join(tmpdir(), "zanto-lore-"));
  fake = spawn(FAKE_LORE, [join(scratch)]);
  const started = JSON.parse(await firstLine(fake)) as { connectTo: string; caFile: string };
  invoker = spawn(join(BIN, "zanto-invoke"), [
    "--data-dir",
    join(scratch, "data"),
    "--lore-connect-to",
    started.connectTo,
    "--lore-ca-file",
    started.caFile,
  ]);
  useTransport(invokeTransport(invoker));
});

afterAll(() => {
  invoker?.stdin.end();
  invoker?.kill();
  fake?.kill();
  rmSync(scratch, { recursive: true, force: true });
});

describe("the online lore against the lore service", () => {
  it("lists the catalogue and downloads an entry into the lorebook", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const world = loreWorld();
    const online = createLoreOnline({
      loreWebOpen: signal(false),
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
});
