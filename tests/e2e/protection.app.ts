import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { storeValues } from "./harness/stored-state";
import { clickButtonIn, clickDownloadButtonIn, textOf, fillIn } from "./harness/page-queries";
import {
  answerFilePicker,
  launch,
  makeHome,
  quitThroughQuestion,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// Data protection in the window over the real store and its real key derivations: the offer,
// the set-up with the recovery key saved through the save dialog, the lock, a wrong password,
// the recovery with the saved key, and a restart that opens with the new password.

const PASSWORD = "Erstes Passwort 2026";
const NEW_PASSWORD = "Zweites Passwort 2026";
const DERIVATION_LIMIT_MS = 60_000;

let home: AppHome;
let app: RunningApp;
let keyFile: string;

const text = (selector: string) => textOf(app, selector);
const dialogTitle = () => text(".security-dialog #security_dialog_title");
const waitForTitle = (title: string, limitMs = DERIVATION_LIMIT_MS) =>
  waitFor(async () => (await dialogTitle()) === title, limitMs);
const click = (scope: string, label: string) => clickButtonIn(app, scope, label);
const type = (id: string, value: string) => fillIn(app, `#${id}`, value);
const submit = () => click(".security-dialog", "Fortfahren");
const chatShown = () =>
  waitFor(async () => (await text("#profile-sidebar .zanto-select-value")) === "KI-Charakter");

/** Ticks the recovery-key display's box and continues; answers the key it showed. */
async function confirmKey(): Promise<string> {
  const key = (await text(".recovery-key-text")) ?? "";
  await app.evaluate(`document.querySelector(".security-checkbox input").click()`);
  await submit();
  await waitFor(async () => (await dialogTitle()) === null);
  return key;
}

beforeAll(async () => {
  home = makeHome();
  keyFile = join(home.root, "schluessel.txt");
  storeValues(home, { setting_language: "de", setting_player_input_mode: "strict" });
  app = await launch(home);
});

afterAll(async () => {
  await app.kill();
  home.remove();
});

describe("data protection in the window", () => {
  it("offers protection, sets it up and saves the recovery key through the save dialog", async () => {
    await waitForTitle("Private Daten schützen?", 10_000);
    await click(".security-dialog", "Jetzt schützen");
    await waitForTitle("Passwortschutz einrichten");
    await type("security_password", PASSWORD);
    await type("security_confirmPassword", PASSWORD);
    await submit();
    await waitForTitle("Wiederherstellungsschlüssel sichern");

    await clickDownloadButtonIn(app, ".security-dialog", "💾 Schlüssel als Textdatei speichern");
    await answerFilePicker(home, "Datei speichern", keyFile);
    await waitFor(() => {
      try {
        return readFileSync(keyFile, "utf8").split("\n").length === 7;
      } catch {
        return false;
      }
    });
    const lines = readFileSync(keyFile, "utf8").split("\n");
    expect(lines[0]).toBe("ZANTO – Wiederherstellungsschlüssel");
    expect(lines[3]).toBe(await text(".recovery-key-text"));
    await confirmKey();
    await chatShown();
  });

  it("locks from the settings, refuses a wrong password and recovers with the saved key", async () => {
    await app.evaluate(`document.querySelector('[title="⚙️ Einstellungen"]').click()`);
    await waitFor(async () => (await text("#settings-section-security")) !== null);
    await click("#settings-section-security", "🔒 ZANTO jetzt sperren");
    await waitForTitle("ZANTO entsperren");

    await type("security_password", "falsches Passwort");
    await submit();
    await waitFor(
      async () => (await text(".security-error")) === "Das eingegebene Passwort ist falsch.",
      DERIVATION_LIMIT_MS,
    );

    await click(".security-dialog", "Schlüssel verwenden");
    await waitForTitle("ZANTO wiederherstellen");
    const savedKey = readFileSync(keyFile, "utf8").split("\n")[3] ?? "";
    await type("security_password", `  ${savedKey}\n`);
    await type("security_newPassword", NEW_PASSWORD);
    await type("security_confirmPassword", NEW_PASSWORD);
    await submit();
    await waitForTitle("Wiederherstellungsschlüssel sichern");
    const newKey = await confirmKey();
    expect(newKey).toMatch(/^ZANTO-RK2-/);
    expect(newKey).not.toBe(savedKey);
    await chatShown();
  });

  it("opens with the new password after a restart", async () => {
    expect(await quitThroughQuestion(app, home)).toBe(0);
    app = await launch(home);
    await waitForTitle("ZANTO entsperren", 10_000);
    await type("security_password", NEW_PASSWORD);
    await submit();
    await chatShown();
  });
});
