import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { storeValues } from "./harness/stored-state";
import { clickOn, textOf } from "./harness/page-queries";
import {
  launch,
  makeHome,
  pressKeys,
  quitThroughQuestion,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// The result-keeping games in the real window: box-pushing level 1 solved by real key presses,
// its record under the player's name still there after a restart, and the twenty Stix pictures
// served by the window at their full size.

let home: AppHome;
let app: RunningApp;

const text = (selector: string) => textOf(app, selector);
const click = (selector: string) => clickOn(app, selector);

async function openSokoban() {
  await click('button.tool-button[title="Spiele"]');
  await waitFor(async () => (await text(".waiting-game-panel")) !== null);
  await app.evaluate(
    `[...document.querySelectorAll(".game-menu-entry")].find((e) => e.textContent.includes("Sokoban")).click()`,
  );
  await waitFor(async () => (await text(".sokoban-board")) !== null);
}

beforeAll(async () => {
  home = makeHome();
  storeValues(home, {
    setting_language: "de",
    setting_security_offer_seen: "true",
    setting_player_input_mode: "strict",
    holma_rp_players: JSON.stringify([{ id: "mira", name: "Mira", prompt: "", avatar: "" }]),
  });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("the result-keeping games in the window", () => {
  it("keeps box-pushing level 1, solved by keys, under the player's name after a restart", async () => {
    await openSokoban();
    const names = { u: "Up", d: "Down", l: "Left", r: "Right" } as const;
    const keys = Array.from("uulllluuRRRRlllDDDldRRR".toLowerCase(), (k) => names[k as "u"]);
    await pressKeys(home, ...keys);
    await waitFor(async () => (await text(".sokoban-status")) === "Level gelöst!");

    expect(await quitThroughQuestion(app, home)).toBe(0);
    app = await launch(home);
    await openSokoban();
    expect(await text(".game-pill:nth-child(4)")).toBe("Rekord 23 / 10");
    expect(await text(".sokoban-records li")).toBe("Level 1 · Mira23 Züge / 10 Schübe");
  });

  it("serves each of the twenty Stix pictures at 960 × 720", async () => {
    const sizes = await app.evaluate<string[]>(`Promise.all(
      Array.from({ length: 20 }, (_, i) => new Promise((resolve) => {
        const picture = new Image();
        picture.onload = () => resolve(picture.naturalWidth + "x" + picture.naturalHeight);
        picture.onerror = () => resolve("failed");
        picture.src = "/stix/level-" + String(i + 1).padStart(2, "0") + ".webp";
      })))`);
    expect(sizes).toEqual(Array.from({ length: 20 }, () => "960x720"));
  });
});
