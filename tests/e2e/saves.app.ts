import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { storeValues, storedRows } from "./harness/stored-state";
import {
  launch,
  makeHome,
  quitThroughQuestion,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// Saves of the real window over the real store: a save that the database refuses shows the
// failure, keeps the change pending, and the next save stores it; the change outlasts a restart.

let home: AppHome;
let app: RunningApp;

const MESSAGES = ["Erste Zeile", "Zweite Zeile", "Dritte Zeile"];

function database(statement: string): void {
  const file = join(String(home.env.XDG_DATA_HOME), "app.zanto.desktop", "holma_rp.db");
  execFileSync("sqlite3", ["-cmd", ".timeout 5000", file, statement]);
}

const storedMessages = () =>
  (JSON.parse(storedRows(home).holma_rp_chats_v2 ?? "[]") as { messages: unknown[] }[])[0]?.messages
    .length;

const shownMessages = () =>
  app.evaluate<number>(
    `[...document.querySelectorAll(".message-actions button[title]")]
      .filter((button) => button.textContent.includes("🗑")).length`,
  );

async function deleteLastMessage(): Promise<void> {
  await app.evaluate(
    `[...document.querySelectorAll(".message-actions button[title]")]
      .filter((button) => button.textContent.includes("🗑")).at(-1).click()`,
  );
  await waitFor(() => app.evaluate<boolean>(`!!document.querySelector(".app-dialog-primary")`));
  await app.evaluate(`document.querySelector(".app-dialog-primary").click()`);
}

beforeAll(async () => {
  home = makeHome();
  storeValues(home, {
    setting_security_offer_seen: "true",
    setting_language: "de",
    setting_player_input_mode: "strict",
    holma_rp_active_chat: "c1",
    holma_rp_chats_v2: JSON.stringify([
      {
        id: "c1",
        title: "Hafen",
        charId: "default_char",
        playerId: "default_player",
        messages: MESSAGES.map((content) => ({ role: "user", content, charId: null })),
      },
    ]),
  });
  app = await launch(home);
  await waitFor(async () => (await shownMessages()) === MESSAGES.length);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("saves in the window", () => {
  it("reports a refused save, then stores the change with the next save", async () => {
    // The load's own save has written the chats; from now on the database refuses them.
    await waitFor(() => storedRows(home).holma_rp_ui_resume_state !== undefined);
    database(
      "CREATE TRIGGER refuse_chats BEFORE INSERT ON app_state WHEN NEW.key = 'holma_rp_chats_v2' " +
        "BEGIN SELECT RAISE(ABORT, 'refused chats'); END",
    );
    await deleteLastMessage();
    await waitFor(() =>
      app.evaluate<boolean>(
        `document.querySelector(".app-dialog")?.textContent.includes("refused chats") ?? false`,
      ),
    );
    expect(storedMessages()).toBe(MESSAGES.length);
    await app.evaluate(`document.querySelector(".app-dialog-primary").click()`);

    database("DROP TRIGGER refuse_chats");
    // A change of a setting alone: its save still carries the chats that are pending.
    await app.evaluate("document.querySelector('.panel-toggle.left').click()");
    await waitFor(() => storedMessages() === MESSAGES.length - 1);
  });

  it("keeps the change and a further one through the quit question and a restart", async () => {
    await deleteLastMessage();
    expect(await quitThroughQuestion(app, home)).toBe(0);
    expect(storedMessages()).toBe(MESSAGES.length - 2);
    app = await launch(home);
    await waitFor(async () => (await shownMessages()) === MESSAGES.length - 2);
  });
});
