import { afterEach, describe, expect, it } from "vitest";
import {
  TEST_CHANNEL,
  controlWheel,
  launch,
  makeHome,
  minimumSize,
  placeWindow,
  pressKeys,
  requestClose,
  startProcess,
  waitFor,
  windowState,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";
import { storedRows, storeValues } from "./harness/stored-state";

let home: AppHome;
const running: RunningApp[] = [];

/** Starts in `home`, whose protection offer counts as answered: the page itself is shown. */
async function start(): Promise<RunningApp> {
  storeValues(home, { setting_security_offer_seen: "true" });
  const app = await launch(home);
  running.push(app);
  return app;
}

afterEach(async () => {
  await Promise.all(running.splice(0).map((app) => app.kill()));
  home.remove();
});

describe("the window", () => {
  it("starts hidden at 1200 × 720, no smaller than 900 × 600, and is shown by its page", async () => {
    home = makeHome();
    const child = startProcess(home, 0);
    const seen: string[] = [];
    try {
      await waitFor(async () => {
        if (child.exitCode !== null) throw new Error(`zanto ended with ${child.exitCode}`);
        const state = await windowState(home);
        if (seen.at(-1) !== state) seen.push(state);
        return state.startsWith("viewable");
      });
      expect(await minimumSize(home)).toBe("900 600");
    } finally {
      child.kill("SIGKILL");
    }
    // Qt may replace the native window once while it sets up the web view, so "absent" can come
    // between the two states.
    const shown = seen.filter((state) => state !== "absent");
    expect(shown.filter((state, index) => state !== shown[index - 1])).toEqual([
      "unmapped 0 0 1200 720",
      "viewable 0 0 1200 720",
    ]);
  });

  it("passes the close button to a listening page and closes only when the page says so", async () => {
    home = makeHome();
    const app = await start();
    await app.evaluate(TEST_CHANNEL);
    await app.evaluate("__call('plugin:event|listen', { event: 'close-requested' })");

    await requestClose(home);
    await waitFor(() => app.evaluate<boolean>("__events.includes('close-requested')"));
    expect(await windowState(home)).toMatch(/^viewable/);
    expect(app.process.exitCode).toBeNull();

    // The window, and the page with it, go away: the call runs once this evaluation has answered.
    await app.evaluate("setTimeout(() => void __call('plugin:window|destroy'))");
    expect(await app.exited).toBe(0);
  });

  it("closes when the listening page's renderer has died", async () => {
    home = makeHome();
    const app = await start();
    await app.evaluate(TEST_CHANNEL);
    await app.evaluate("__call('plugin:event|listen', { event: 'close-requested' })");
    void app.page.Page.crash().catch(() => undefined);
    await waitFor(async () => {
      await requestClose(home);
      return app.process.exitCode !== null;
    });
    expect(await app.exited).toBe(0);
  });

  it("closes 5 s after the request when the listening page hangs", async () => {
    home = makeHome();
    const app = await start();
    await app.evaluate(TEST_CHANNEL);
    await app.evaluate("__call('plugin:event|listen', { event: 'close-requested' })");
    // The page hangs for good once it has told the store so: the request below must find it
    // hung, not still answering the window's sign-of-life probe on a busy machine.
    await app.evaluate(
      "setTimeout(() => { void __call('save_state', { key: 'page_hangs', value: 'now' }); for (;;) {} }, 0); true",
    );
    await waitFor(() => storedRows(home).page_hangs === "now");
    const requested = Date.now();
    await requestClose(home);
    expect(await app.exited).toBe(0);
    expect(Date.now() - requested).toBeGreaterThanOrEqual(4_900);
  });

  it("comes back at its last size and position, with the page's local storage", async () => {
    home = makeHome();
    const first = await start();
    await placeWindow(home, 140, 90, 1000, 650);
    await waitFor(async () => (await windowState(home)) === "viewable 140 90 1000 650");
    await first.evaluate("localStorage.setItem('games-sound', 'off')");
    // The page ends its own close sequence this way, once this evaluation has answered.
    await first.evaluate(TEST_CHANNEL);
    await first.evaluate("setTimeout(() => void __call('plugin:window|destroy'))");
    await first.exited;

    const second = await start();
    expect(await windowState(home)).toBe("viewable 140 90 1000 650");
    expect(await second.evaluate("localStorage.getItem('games-sound')")).toBe("off");
  });

  it("lets a second start end and keeps the first one running", async () => {
    home = makeHome();
    const first = await start();
    const second = startProcess(home, 0);
    const code = await new Promise((resolve) => {
      second.once("exit", resolve);
    });
    expect(code).toBe(0);
    expect(first.process.exitCode).toBeNull();
    expect(await first.evaluate("document.visibilityState")).toBe("visible");
  });

  it("starts again after a run that was killed", async () => {
    home = makeHome();
    const first = await start();
    await first.kill();
    const second = await start();
    expect(await second.evaluate("document.visibilityState")).toBe("visible");
  });

  it("does not zoom with the zoom keys or control and the mouse wheel, and still passes both to the page", async () => {
    home = makeHome();
    const app = await start();
    await app.evaluate(`window.__keys = 0; window.__wheels = 0; window.__after = false;
      addEventListener('keydown', (event) => { if (event.ctrlKey && ['+', '='].includes(event.key)) window.__keys++; });
      addEventListener('keydown', (event) => { if (event.key === 'F8') window.__after = true; });
      addEventListener('wheel', () => { window.__wheels++; })`);
    await pressKeys(home, "ctrl+plus", "ctrl+equal", "ctrl+KP_Add");
    await controlWheel(home, 3);
    // The engine zooms right after the page has passed on the key or the wheel: a plain key
    // pressed after them reaches the page behind any zoom, and a frame drawn after it shows it.
    await pressKeys(home, "F8");
    await waitFor(() =>
      app.evaluate<boolean>("window.__keys === 3 && window.__wheels > 0 && window.__after"),
    );
    await app.evaluate(
      "new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))",
    );
    // A zoomed page reports a larger device pixel ratio.
    expect(await app.evaluate("window.devicePixelRatio")).toBe(1);
  });
});
