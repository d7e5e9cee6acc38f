import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { storeValues } from "./harness/stored-state";
import { clickButtonIn, textOf, textsOf } from "./harness/page-queries";
import {
  launch,
  makeHome,
  pressKeys,
  quitThroughQuestion,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// The profile panel and the chat list in the window, over the real store: a chat of the former
// single-chat format is carried over at start-up, a character made through the panel gets a
// chat of its own, and both outlast a restart of the application.

let home: AppHome;
let app: RunningApp;

const text = (selector: string) => textOf(app, selector);
const texts = (selector: string) => textsOf(app, selector);
const clickButton = (scope: string, label: string) => clickButtonIn(app, scope, label);
const waitForText = (selector: string, expected: string) =>
  waitFor(async () => (await text(selector)) === expected);

/** The header's open chat: its title and its sides. */
const headerChat = async () => ({
  title: await text(".chat-header-title strong"),
  sides: await text(".chat-header-title small"),
});

async function openOverview(): Promise<string[]> {
  await clickButton("#profile-sidebar", "🗂️ Alle Chats");
  await waitFor(async () => (await text("#chat_overview_heading")) !== null);
  return texts(".chat-overview-card-title");
}

async function closeOverview(): Promise<void> {
  await pressKeys(home, "Escape");
  await waitFor(async () => (await text(".chat-overview-card-title")) === null);
}

beforeAll(async () => {
  home = makeHome();
  storeValues(home, {
    setting_security_offer_seen: "true",
    setting_language: "de",
    setting_player_input_mode: "strict",
    holma_rp_chat: JSON.stringify([{ role: "user", content: "Wo sind wir?" }]),
  });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("characters and chats in the window", () => {
  it("lists the default character and carries the stored chat over into the overview", async () => {
    await waitForText("#profile-sidebar .zanto-select-value", "KI-Charakter");
    expect(await headerChat()).toEqual({
      title: "Neuer Chat",
      sides: "Spieler ↔ KI-Charakter",
    });
    expect(await openOverview()).toEqual(["Neuer Chat"]);
    await closeOverview();
  });

  it("creates a character through the panel's prompt, selects it and opens a chat for it", async () => {
    await clickButton("#profile-sidebar", "➕ Neu");
    await waitFor(async () => (await text(".app-dialog-input")) !== null);
    await app.evaluate(`(() => {
      const field = document.querySelector(".app-dialog-input");
      field.value = "Mira";
      field.dispatchEvent(new Event("input", { bubbles: true }));
    })()`);
    await app.evaluate("document.querySelector('.app-dialog-primary').click()");

    await waitForText("#profile-sidebar .zanto-select-value", "Mira");
    await waitFor(async () => (await headerChat()).sides === "Spieler ↔ Mira");
    expect(await text(".profile-chats-title")).toBe("Chats mit Mira");
    // Her chat holds no message of the player yet, so the overview still lists only the other.
    expect(await text(".profile-chats-count")).toBe("0 Chats insgesamt");
    expect(await openOverview()).toEqual(["Neuer Chat"]);
    await closeOverview();
  });

  it("still has the character, her open chat and the carried-over chat after a restart", async () => {
    expect(await quitThroughQuestion(app, home)).toBe(0);
    app = await launch(home);
    await waitForText("#profile-sidebar .zanto-select-value", "Mira");
    expect(await headerChat()).toEqual({
      title: "Neuer Chat",
      sides: "Spieler ↔ Mira",
    });
    expect(await openOverview()).toEqual(["Neuer Chat"]);
    expect(await texts(".chat-overview-sides")).toEqual(["Spieler ↔ KI-Charakter"]);
  });
});
