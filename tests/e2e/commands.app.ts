import { readFileSync, existsSync } from "node:fs";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import {
  TEST_CHANNEL,
  launch,
  makeHome,
  waitFor,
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

function openedUrls(): string[] {
  return existsSync(home.openedUrls) ? readFileSync(home.openedUrls, "utf8").split("\n") : [];
}

describe("commands from the page", () => {
  it.each([
    ["get_state", { key: "x" }, { ok: null }],
    ["no_such_command", {}, { error: "Command no_such_command not found" }],
    ["Get_state", { key: "x" }, { error: "Command Get_state not found" }],
    [
      "plugin:window|set_title",
      { title: "x" },
      { error: "Command plugin:window|set_title not allowed by ACL" },
    ],
    ["plugin:window|hide", {}, { error: "Command plugin:window|hide not allowed by ACL" }],
    [
      "open_trusted_url",
      { target: "Website" },
      { error: "Nicht freigegebenes externes Linkziel." },
    ],
    ["open_windows_voice_typing", {}, { error: "VOICE_TYPING_WINDOWS_ONLY" }],
    [
      "plugin:opener|open_url",
      { url: "https://huggingface.co/" },
      { error: "Not allowed to open url https://huggingface.co/" },
    ],
    [
      "plugin:opener|open_url",
      { url: "https://zanto.example/lore/account/../../admin" },
      { error: "Not allowed to open url https://zanto.example/lore/account/../../admin" },
    ],
  ])("%s %j answers %j", async (name, args, answer) => {
    expect(await call(name, args)).toEqual(answer);
  });

  it("opens a trusted link's page in the default browser by its key", async () => {
    expect(await call("open_trusted_url", { target: "website" })).toEqual({ ok: null });
    await waitFor(() => openedUrls().includes("https://zanto.example/"));
  });

  it("lets the page's opener open the model list and the lore account pages", async () => {
    const modelList = "https://huggingface.co/models?library=gguf&sort=trending";
    const account = "https://zanto.example/lore/account/connect?code=AB12";
    expect(await call("plugin:opener|open_url", { url: modelList })).toEqual({ ok: null });
    expect(await call("plugin:opener|open_url", { url: account })).toEqual({ ok: null });
    await waitFor(() => openedUrls().includes(modelList) && openedUrls().includes(account));
  });
});
