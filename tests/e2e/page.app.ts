import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { storedRows, storeValues } from "./harness/stored-state";
import {
  launch,
  makeHome,
  pressKeys,
  quitThroughQuestion,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// The real page in the window: its frame and settings over the real store, and the close
// through its quit question, after which every value of the page is on disk.

let home: AppHome;
let app: RunningApp;

const present = (selector: string) =>
  app.evaluate<boolean>(`document.querySelector(${JSON.stringify(selector)}) !== null`);
const clickByTitle = (title: string) =>
  app.evaluate(`document.querySelector('[title=${JSON.stringify(title)}]').click()`);

beforeAll(async () => {
  home = makeHome();
  // A returning user: the language and the input method were chosen before, so neither
  // first-start choice is shown.
  storeValues(home, {
    setting_language: "de",
    setting_player_input_mode: "strict",
    setting_security_offer_seen: "true",
  });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("the page in the window", () => {
  it("shows the frame: both panels, the chat area with its header, drawer and tool bar", async () => {
    for (const selector of [
      "main.app-container.dark-theme #profile-sidebar",
      "main.app-container .chat-area .chat-header",
      ".chat-area .chat-control-drawer .status-bar",
      ".chat-area [role=toolbar]",
      "main.app-container #scene-image-sidebar",
    ]) {
      expect(await present(selector), selector).toBe(true);
    }
  });

  it("opens the settings from the tool bar, and Escape closes them and saves the change", async () => {
    await clickByTitle("⚙️ Einstellungen");
    await waitFor(() => present("[role=dialog][aria-labelledby=settings_title]"));
    await app.evaluate(
      `[...document.querySelectorAll(".settings-modal button")].find((b) => b.textContent === "☀️ Zum hellen Modus wechseln").click()`,
    );
    await waitFor(() => present("main.app-container.light-theme"));

    await pressKeys(home, "Escape");
    await waitFor(async () => !(await present("[aria-labelledby=settings_title]")));
    await waitFor(() => storedRows(home).setting_light_mode === "true");
  });

  it("closes through its quit question and leaves every value of the page stored", async () => {
    expect(await quitThroughQuestion(app, home)).toBe(0);

    const rows = storedRows(home);
    // The page's 43 values, and the marker of the answered protection offer stored beforehand.
    expect(Object.keys(rows)).toHaveLength(44);
    expect(rows).toMatchObject({
      setting_language: "de",
      setting_player_input_mode: "strict",
      setting_light_mode: "true",
      setting_fullscreen: "false",
    });
    expect(JSON.parse(rows.holma_rp_chars ?? "[]")).not.toHaveLength(0);
  });
});
