import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { storedRows, storeValues } from "./harness/stored-state";
import { clickButtonIn, pressButtonIn, textOf, textsOf, fillIn } from "./harness/page-queries";
import {
  answerFilePicker,
  launch,
  makeHome,
  waitFor,
  type AppHome,
  type RunningApp,
} from "./harness/zanto-app";

// Encrypted files in the real window over the real store: the whole state exported through the
// save dialog and imported back over later changes, the machine's own paths kept; then a
// character saved as a profile file that another data folder loads beside its namesake.

const BACKUP_PASSWORD = "Sicherung am Fluss 2026";
const PROFILE_PASSWORD = "Profil der Fährfrau 2026";
const SAVE_PICKER = "Datei speichern";
const OPEN_PICKER = "Open";
const DERIVATION_LIMIT_MS = 60_000;
const MESSAGES = ["Am Hafen", "Im Nebel", "Zur Mühle"];
const LENA_PROMPT = "Fährfrau am Fluss, wortkarg und freundlich.";

interface StoredChat {
  id: string;
  charId: string | null;
  messages: { content: string }[];
}
interface StoredCharacter {
  id: string;
  name: string;
  prompt: string;
}

let home: AppHome;
let app: RunningApp;
let otherHome: AppHome | undefined;
let koboldPath: string;
let modelFolder: string;

const text = (selector: string) => textOf(app, selector);
const fill = (id: string, value: string) => fillIn(app, `#${id}`, value);
const shownMessages = () =>
  textsOf(app, "article.message .message-text").then((texts) => texts.map((t) => t.trim()));
const storedChats = (from: AppHome) =>
  JSON.parse(storedRows(from).holma_rp_chats_v2 ?? "[]") as StoredChat[];
const storedCharacters = (from: AppHome) =>
  JSON.parse(storedRows(from).holma_rp_chars ?? "[]") as StoredCharacter[];

/** Types the file password (twice for a new one) and sends the dialog. */
async function enterFilePassword(password: string, confirm: boolean): Promise<void> {
  await waitFor(async () => (await text("#security_password")) !== null);
  await fill("security_password", password);
  if (confirm) await fill("security_confirmPassword", password);
  await clickButtonIn(app, ".security-dialog", "Fortfahren");
}

/**
 * Waits for the page's message or question that starts with `opening`, and answers it with OK.
 * The next message may follow at once, so the answer is seen by this one's text going away.
 */
async function answerMessage(opening: string, limitMs = DERIVATION_LIMIT_MS): Promise<void> {
  let shown: string | null = null;
  await waitFor(async () => {
    shown = await text("#app_dialog_message");
    return shown?.startsWith(opening) ?? false;
  }, limitMs);
  await app.evaluate("document.querySelector('.app-dialog-primary').click()");
  await waitFor(async () => (await text("#app_dialog_message")) !== shown);
}

/** The JSON a finished download holds; waits until the whole file is there. */
async function savedJson(file: string): Promise<Record<string, unknown>> {
  let saved: Record<string, unknown> = {};
  await waitFor(() => {
    try {
      saved = JSON.parse(readFileSync(file, "utf8")) as Record<string, unknown>;
      return true;
    } catch {
      return false;
    }
  });
  return saved;
}

async function openSettings(): Promise<void> {
  await app.evaluate(`document.querySelector('[title="⚙️ Einstellungen"]').click()`);
  await waitFor(async () => (await text("#settings-section-backup")) !== null);
}

beforeAll(async () => {
  home = makeHome();
  koboldPath = join(home.root, "KoboldCpp", "koboldcpp");
  modelFolder = join(home.root, "Modelle");
  storeValues(home, {
    setting_security_offer_seen: "true",
    setting_language: "de",
    setting_player_input_mode: "strict",
    setting_koboldcpp_path: koboldPath,
    setting_model_directory: modelFolder,
    holma_rp_chars: JSON.stringify([{ id: "c_lena", name: "Lena", prompt: LENA_PROMPT }]),
    holma_rp_active_chat: "c1",
    holma_rp_chats_v2: JSON.stringify([
      {
        id: "c1",
        title: "Überfahrt",
        charId: "c_lena",
        playerId: "default_player",
        messages: MESSAGES.map((content) => ({
          role: "user",
          content,
          charId: null,
        })),
      },
    ]),
  });
  app = await launch(home);
  await waitFor(async () => (await shownMessages()).length === MESSAGES.length);
});

afterAll(async () => {
  await app.kill();
  home.remove();
  otherHome?.remove();
});

describe("encrypted files in the window", () => {
  it("brings back the exported state over later changes and keeps the machine's paths", async () => {
    const backupFile = join(home.root, "sicherung.zanto-backup");
    await openSettings();
    await clickButtonIn(app, "#settings-section-backup", "💾 Datenbank exportieren");
    await enterFilePassword(BACKUP_PASSWORD, true);
    await answerFilePicker(home, SAVE_PICKER, backupFile);
    await answerMessage("Die verschlüsselte Sicherung wurde erstellt.");
    expect((await savedJson(backupFile)).format).toBe("zanto-encrypted-backup");
    await clickButtonIn(app, ".settings-header", "Speichern & Schließen");

    // A message deleted and a panel hidden after the export.
    await app.evaluate(
      `[...document.querySelectorAll(".message-actions button[title]")]
        .filter((button) => button.textContent.includes("🗑")).at(-1).click()`,
    );
    await answerMessage("Möchtest du diese Nachricht wirklich löschen?");
    await app.evaluate("document.querySelector('.panel-toggle.left').click()");
    await waitFor(() => {
      const panelHidden = storedRows(home).setting_left_panel_visible === "false";
      return panelHidden && storedChats(home)[0]?.messages.length === 2;
    });

    await openSettings();
    await pressButtonIn(app, "#settings-section-backup", "📂 Datenbank importieren");
    await answerFilePicker(home, OPEN_PICKER, backupFile);
    await enterFilePassword(BACKUP_PASSWORD, false);
    await answerMessage("ACHTUNG: Ein Import überschreibt ALLE");
    await answerMessage("Datenbank erfolgreich importiert!");

    expect(await shownMessages()).toEqual(MESSAGES);
    const rows = storedRows(home);
    expect(rows.setting_left_panel_visible).toBe("true");
    expect(storedChats(home)[0]?.messages).toHaveLength(3);
    expect(rows.setting_koboldcpp_path).toBe(koboldPath);
    expect(rows.setting_model_directory).toBe(modelFolder);
  });

  it("loads a saved character in another data folder as a new profile beside its namesake", async () => {
    const profileFile = join(home.root, "lena.zanto-profile");
    await pressButtonIn(app, "#profile-sidebar", "💾 Profil speichern");
    await enterFilePassword(PROFILE_PASSWORD, true);
    await answerFilePicker(home, SAVE_PICKER, profileFile);
    await answerMessage("„Lena“ wurde als eigenständige Profildatei gespeichert.");
    expect((await savedJson(profileFile)).contentType).toBe("profile");
    await app.kill();

    otherHome = makeHome();
    storeValues(otherHome, {
      setting_security_offer_seen: "true",
      setting_language: "de",
      setting_player_input_mode: "strict",
      holma_rp_chars: JSON.stringify([{ id: "c_lena_here", name: "lena", prompt: "Die andere." }]),
      holma_rp_active_chat: "here",
      holma_rp_chats_v2: JSON.stringify([
        {
          id: "here",
          title: "Schon da",
          charId: "c_lena_here",
          playerId: "default_player",
          messages: [{ role: "user", content: "Hallo lena", charId: null }],
        },
      ]),
    });
    home = otherHome;
    app = await launch(home);
    await waitFor(async () => (await text("#profile-sidebar .zanto-select-value")) === "lena");
    await pressButtonIn(app, "#profile-sidebar", "📂 Profil laden");
    await answerFilePicker(home, OPEN_PICKER, profileFile);
    await enterFilePassword(PROFILE_PASSWORD, false);
    await answerMessage("„Lena (2)“ wurde als neuer Charakter geladen.");

    expect(await text("#profile-sidebar .zanto-select-value")).toBe("Lena (2)");
    expect(await shownMessages()).toEqual([]);
    const characters = storedCharacters(home);
    const loaded = characters.find((character) => character.name === "Lena (2)");
    expect(loaded?.prompt).toBe(LENA_PROMPT);
    expect(characters.find((character) => character.id === "c_lena_here")?.name).toBe("lena");
    const chats = storedChats(home);
    const own = chats.filter((chat) => chat.charId === loaded?.id);
    expect(own).toHaveLength(1);
    expect(storedRows(home).holma_rp_active_chat).toBe(own[0]?.id);
    expect(chats.find((chat) => chat.id === "here")?.messages).toHaveLength(1);
  });
});
