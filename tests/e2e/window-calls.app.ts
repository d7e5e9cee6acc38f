import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  TEST_CHANNEL,
  frameTheme,
  launch,
  makeHome,
  pressKeys,
  waitFor,
  windowState,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";
import { storeValues } from "./harness/stored-state";

let home: AppHome;
let app: RunningApp;

beforeAll(async () => {
  home = makeHome();
  storeValues(home, { setting_security_offer_seen: "true" });
  app = await launch(home);
  await app.evaluate(TEST_CHANNEL);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

function call(name: string, args: Record<string, unknown> = {}): Promise<unknown> {
  return app.evaluate(`__call(${JSON.stringify(name)}, ${JSON.stringify(args)})`);
}

// Qt names each further window after the application too.
const titled = (title: string) => `${title} \u2014 ZANTO`;

describe("the window's own calls", () => {
  it("starts with a dark frame and takes the theme the page sets", async () => {
    expect(await frameTheme(home)).toBe("dark");
    expect(await call("plugin:window|set_theme", { theme: "light" })).toEqual({
      ok: null,
    });
    expect(await frameTheme(home)).toBe("light");
    expect(await call("plugin:window|set_theme", { theme: "blue" })).toEqual({
      error:
        "invalid args `theme` for command `plugin:window|set_theme`: unknown variant `blue`, expected `light` or `dark`",
    });
  });

  it("opens the file picker without holding the page, and answers the chosen file", async () => {
    const file = join(home.root, "koboldcpp-linux-x64");
    writeFileSync(file, "");
    await app.evaluate(
      `window.__picked = __call('plugin:dialog|open', { title: 'Pick the test file', defaultPath: ${JSON.stringify(file)} }); true`,
    );
    await waitFor(async () =>
      (await windowState(home, titled("Pick the test file"))).startsWith("viewable"),
    );
    // The page still answers while the picker is open.
    expect(await call("get_state", { key: "x" })).toEqual({ ok: null });
    await pressKeys(home, "Return");
    expect(await app.evaluate("window.__picked")).toEqual({ ok: file });
  });

  it("answers null when the picker is cancelled", async () => {
    await app.evaluate(
      "window.__picked = __call('plugin:dialog|open', { title: 'Pick a folder', directory: true }); true",
    );
    await waitFor(async () =>
      (await windowState(home, titled("Pick a folder"))).startsWith("viewable"),
    );
    await pressKeys(home, "Escape");
    expect(await app.evaluate("window.__picked")).toEqual({ ok: null });
  });
});

describe("the page", () => {
  it("stays on its own origin and opens no other window", async () => {
    // The engine hands the page a window at once and closes it when the window is refused.
    await app.evaluate("window.__opened = window.open('https://zanto.example/'); true");
    await waitFor(() =>
      app.evaluate<boolean>("window.__opened === null || window.__opened.closed"),
    );
    // A refused navigation tells the page nothing: a host call sent after it and answered shows
    // the window has taken the request in, and the document that asked is still the one shown.
    await app.evaluate("window.__before = true; location.href = 'https://zanto.example/'; true");
    expect(await call("get_state", { key: "x" })).toEqual({ ok: null });
    expect(await app.evaluate("[location.href, window.__before === true]")).toEqual([
      "zanto://app/index.html",
      true,
    ]);
  });
});
