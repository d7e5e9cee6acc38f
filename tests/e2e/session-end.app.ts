import { join } from "node:path";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { startFakeKoboldServer, type FakeKoboldServer } from "./harness/fake-kobold";
import { queueReplies } from "./harness/fake-kobold-http";
import { storedRows, storeValues } from "./harness/stored-state";
import {
  TEST_CHANNEL,
  launch,
  makeHome,
  startProcess,
  waitFor,
  watchWindow,
  windowState,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";
import { waitForTextAi } from "./harness/text-ai";
import { textOf } from "./harness/page-queries";

// The end of a session as the system ends it: a termination signal to the window's process. The
// page saves what is still waiting for its debounce and the window closes with exit status 0; a
// page that hangs is given the close fallback's 5 s and no more; a second signal ends at once.

const CLOSE_FALLBACK_MS = 5_000;

interface StoredChat {
  messages: { role: string; content: string }[];
}

let home: AppHome;
let kobold: FakeKoboldServer | undefined;
let app: RunningApp | null = null;

const storedMessages = () =>
  (JSON.parse(storedRows(home).holma_rp_chats_v2 ?? "[]") as StoredChat[]).flatMap((chat) =>
    chat.messages.map((message) => message.content),
  );

/**
 * Hangs the page for good, and returns once it has: a loop merely queued could still find the
 * signal's message ahead of it on a busy machine, and the page would save and close in time.
 * The test's channel client stands in for the page's own, which a hung page could not serve.
 */
async function hang(running: RunningApp): Promise<void> {
  await running.evaluate(TEST_CHANNEL);
  await running.evaluate(
    "setTimeout(() => { void __call('save_state', { key: 'page_hangs', value: 'now' }); for (;;) {} }, 0); true",
  );
  await waitFor(() => storedRows(home).page_hangs === "now");
}

async function started(): Promise<RunningApp> {
  app = await launch(home);
  return app;
}

/** Sends `signal` and answers how long the process took to end, and how it ended. */
async function endWith(running: RunningApp, signal: NodeJS.Signals) {
  const sent = Date.now();
  running.process.kill(signal);
  const code = await running.exited;
  return {
    code,
    signal: running.process.signalCode,
    afterMs: Date.now() - sent,
  };
}

beforeAll(async () => {
  home = makeHome();
  kobold = await startFakeKoboldServer(join(home.root, "KoboldCpp"));
  storeValues(home, {
    setting_language: "de",
    setting_security_offer_seen: "true",
    setting_player_input_mode: "classic",
  });
});

afterEach(async () => {
  await app?.kill();
  app = null;
});

afterAll(async () => {
  await kobold?.stop();
  home.remove();
});

describe("a termination signal", () => {
  it.each(["SIGTERM", "SIGHUP"] as const)(
    "saves a turn and the reply that arrived just before %s, and ends with 0",
    async (signal) => {
      const running = await started();
      const text = (selector: string) => textOf(running, selector);
      await waitForTextAi(running);
      const turn = `„Bist du noch da?“ (${signal})`;
      const reply = `Ja, bis zum ${signal}.`;
      await queueReplies({ text: reply });
      await running.evaluate(`(() => {
        const input = document.querySelector(".chat-input");
        input.value = ${JSON.stringify(turn)};
        input.dispatchEvent(new Event("input", { bubbles: true }));
        document.querySelector(".btn-send").click();
      })()`);
      const shownMessages = () =>
        running.evaluate<string[]>(
          `[...document.querySelectorAll("article.message")].map((m) => m.textContent)`,
        );
      await waitFor(
        async () =>
          (await text(".live-bubble")) === null &&
          ((await shownMessages()).at(-1) ?? "").includes(reply),
        15_000,
      );
      // Still waiting for the debounce: only the signal's save can store it.
      expect(storedMessages()).not.toContain(reply);

      const ended = await endWith(running, signal);
      expect(ended).toMatchObject({ code: 0, signal: null });
      // The page closed the window itself; the fallback did not have to.
      expect(ended.afterMs).toBeLessThan(CLOSE_FALLBACK_MS);
      expect(storedMessages()).toEqual(expect.arrayContaining([turn, reply]));

      const again = await started();
      const shown = await again.evaluate<string[]>(
        `[...document.querySelectorAll("article.message")].map((m) => m.textContent)`,
      );
      expect(shown.join("\n")).toContain(reply);
    },
    60_000,
  );

  it("stores chats kept in an older form as the page writes them, signalled right after the load", async () => {
    // Chats of an older version: the load adds the members this version writes, so the save at
    // the end of the session stores every chat anew, though none was changed.
    const older = Array.from({ length: 40 }, (_, index) => ({
      id: `older_${index}`,
      title: `Alt ${index}`,
      charId: "default_char",
      playerId: "default_player",
      messages: Array.from({ length: 50 }, (_, at) => ({
        role: at % 2 === 0 ? "user" : "ai",
        content: `Zeile ${at} „${index}“ \\ "zitiert"`,
        charId: at % 2 === 0 ? null : "default_char",
      })),
    }));
    await waitFor(async () => (await windowState(home)) === "absent");
    storeValues(home, {
      holma_rp_chats_v2: JSON.stringify(older),
      holma_rp_active_chat: "older_0",
    });
    const running = await started();
    await waitFor(async () => (await textOf(running, ".chat-header-title strong")) === "Alt 0");
    const ended = await endWith(running, "SIGTERM");
    expect(ended).toMatchObject({ code: 0, signal: null });

    const stored = storedRows(home).holma_rp_chats_v2 ?? "";
    const chats = JSON.parse(stored) as ({
      id: string;
      mode?: string;
    } & StoredChat)[];
    expect(stored).toBe(JSON.stringify(chats));
    expect(chats.map((chat) => chat.id)).toEqual(older.map((chat) => chat.id));
    expect(chats.every((chat) => chat.mode !== undefined && chat.messages.length === 50)).toBe(
      true,
    );
  }, 60_000);

  it("ends a window whose page hangs once the close fallback's time has passed", async () => {
    const running = await started();
    await hang(running);
    const ended = await endWith(running, "SIGTERM");
    expect(ended).toMatchObject({ code: 0, signal: null });
    expect(ended.afterMs).toBeGreaterThanOrEqual(CLOSE_FALLBACK_MS - 100);
  });

  it("ends the process at once when a second signal follows", async () => {
    const running = await started();
    await hang(running);
    running.process.kill("SIGTERM");
    const ended = await endWith(running, "SIGINT");
    // When both are pending at once the kernel hands over the lower-numbered one first, so either
    // may be the second; the close fallback would have ended the process with 0 after 5 s.
    expect(ended.code).toBeNull();
    expect(["SIGTERM", "SIGINT"]).toContain(ended.signal);
  });

  it("ends with 0 while the window is still hidden and its page starting", async () => {
    // An earlier case's window may still be on its way out; the watch follows only new ones.
    await waitFor(async () => (await windowState(home)) === "absent");
    const watch = await watchWindow(home);
    const child = startProcess(home, 0);
    const exited = new Promise<number | null>((resolve) => child.once("exit", resolve));
    const failed = new Promise<never>((_, reject) => {
      child.once("error", reject);
      void exited.then((code) => {
        reject(new Error(`zanto ended with ${code} first`));
      });
    });
    // Once the window was seen hidden, the process's end is what the case waits for.
    failed.catch(() => undefined);
    try {
      // The window exists hidden from when its page starts until the page shows it, which may
      // be brief; the watch reads the server's events in order and so cannot miss it.
      await Promise.race([
        failed,
        watch.until((states) => {
          const hidden = states.findIndex((state) => state.startsWith("unmapped"));
          const shown = states.findIndex((state) => state.startsWith("viewable"));
          if (shown !== -1 && (hidden === -1 || shown < hidden)) {
            throw new Error(
              `the window was shown before it was seen hidden: ${states.join(" → ")}`,
            );
          }
          return hidden !== -1;
        }),
      ]);
      child.kill("SIGTERM");
      expect(await exited).toBe(0);
    } finally {
      watch.stop();
      if (child.exitCode === null) child.kill("SIGKILL");
    }
  });
});
