import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { playHostChannel } from "./host-channel-play";
import { servePage, type PageServer } from "./page-server";
import { createFakePieces } from "../app/persistence/pieces-fixture";

// The data-protection screens of the built page over a protected store played by this test: the
// unlock screen and its paths, the recovery-key display, the security section, and the lock by
// hand and after inactivity.

const PASSWORD = "Korrekt Pferd Batterie";
const NEW_KEY = "ZANTO-RK2-X2a6yv2EClRzt83AmZ7MlCWNcLNvxa_FnBOWM2Yh1Co";

class ProtectedStore {
  private pieces = createFakePieces();
  values = new Map<string, string>([["setting_player_input_mode", "strict"]]);
  unlocked = false;
  requiresMigration = false;
  windowsUnlockMode = "off";
  calls: string[] = [];

  constructor(language: string) {
    this.values.set("setting_language", language);
  }

  answer(name: string, args: Record<string, unknown>): string {
    this.calls.push(name);
    const ok = (value: unknown) => JSON.stringify({ ok: value });
    const error = (text: string) => JSON.stringify({ error: text });
    switch (name) {
      case "data_protection_status":
        return ok({
          protected: true,
          unlocked: this.unlocked,
          hasPrivateData: true,
          algorithm: "AES-256-GCM + PBKDF2-HMAC-SHA-256 (600000 Durchläufe, Format 2)",
          formatVersion: 2,
          requiresMigration: this.requiresMigration,
          windowsUnlockMode: this.windowsUnlockMode,
        });
      case "unlock_data_protection": {
        if (args.password !== PASSWORD) return error("Das eingegebene Passwort ist falsch.");
        this.unlocked = true;
        const migrated = this.requiresMigration;
        this.requiresMigration = false;
        return ok({ recoveryKey: migrated ? NEW_KEY : null, migrated });
      }
      case "unlock_data_protection_with_windows":
        this.unlocked = true;
        return ok(null);
      case "lock_data_protection":
        this.unlocked = false;
        return ok(null);
      case "windows_unlock_status":
        return ok({
          supported: true,
          helloAvailable: false,
          detail:
            "Windows Hello ist auf diesem Konto nicht verfügbar (UserConsentVerifierAvailability(1)).",
        });
      case "get_state":
      case "get_state_pieces": {
        const key = String(args.key);
        if (!this.unlocked && !key.startsWith("setting_l")) {
          return error("ZANTO ist gesperrt. Gib zuerst dein Passwort ein.");
        }
        const value = this.values.get(key) ?? null;
        return ok(name === "get_state" ? value : this.pieces.read(key, value));
      }
      case "hold_state_pieces":
        return ok(this.pieces.hold(args));
      case "save_state_pieces":
        for (const { key, value } of this.pieces.join(args)) this.values.set(key, value);
        return ok(null);
      // No hardware to report: the page goes on without it, as on a machine where both fail.
      case "detect_hardware":
      case "get_system_info":
        return error("nicht verfügbar");
      case "plugin:event|listen":
        return ok(1);
      default:
        return ok(null);
    }
  }
}

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage()]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

async function open(store: ProtectedStore, fakeClock = false): Promise<Page> {
  const page = await browser.newPage();
  if (fakeClock) await page.clock.install();
  await playHostChannel(page, (name, args) => store.answer(name, args));
  await page.goto(server.url);
  return page;
}

/** The data-protection dialog (the settings are a dialog as well). */
const dialog = (page: Page) => page.locator(".security-dialog");
const buttonsOf = (page: Page) =>
  dialog(page)
    .getByRole("button")
    .evaluateAll((buttons) => buttons.map((button) => button.textContent));
const labelsOf = (page: Page) =>
  dialog(page)
    .locator("label")
    .evaluateAll((labels) => labels.map((label) => label.textContent));

/** Unlocks and waits until the start-up has loaded everything (it then asks for the hardware). */
async function unlock(page: Page, store: ProtectedStore): Promise<void> {
  await page.locator("#security_password").fill(PASSWORD);
  await page.locator("#security_password").press("Enter");
  await dialog(page).waitFor({ state: "detached" });
  await expect.poll(() => store.calls.includes("detect_hardware")).toBe(true);
}

describe("the running application", () => {
  it("shows the security section with the Windows card and locks by hand", async () => {
    const store = new ProtectedStore("de");
    const page = await open(store);
    await unlock(page, store);
    await page.locator('[title="⚙️ Einstellungen"]').click();
    const section = page.locator("#settings-section-security");
    await section.getByText("Private App-Daten sind verschlüsselt").waitFor();
    await expect(section.locator(".security-status-card .small").textContent()).resolves.toBe(
      "Verfahren: AES-256-GCM + PBKDF2-HMAC-SHA-256 (600000 Durchläufe, Format 2)",
    );
    const card = section.locator(".security-windows-card");
    await expect(card.getByRole("button", { name: "Windows Hello" }).isDisabled()).resolves.toBe(
      true,
    );
    await expect(card.getByRole("button", { name: "Windows-Konto" }).isEnabled()).resolves.toBe(
      true,
    );
    await expect(
      card.getByRole("button", { name: "Windows-Entsperrung entfernen" }).count(),
    ).resolves.toBe(0);
    await card.getByRole("button", { name: "Windows-Konto" }).click();
    await dialog(page).getByRole("heading", { name: "Windows-Entsperrung" }).waitFor();
    await page.keyboard.press("Escape");
    await dialog(page).waitFor({ state: "detached" });

    await section.getByRole("button", { name: "🔒 ZANTO jetzt sperren" }).click();
    await dialog(page).getByRole("heading", { name: "ZANTO entsperren" }).waitFor();
    const lockAt = store.calls.indexOf("lock_data_protection");
    // The state is stored before the lock and nothing is written after it; a save that finds
    // every value stored already sends nothing.
    expect(store.calls.lastIndexOf("save_state_pieces")).toBeLessThan(lockAt);
    expect(store.calls).toContain("save_state_pieces");
    await page.close();
  });

  it("locks after 15 minutes in which the mouse only moved and the wheel turned", async () => {
    const store = new ProtectedStore("de");
    const page = await open(store, true);
    await unlock(page, store);
    for (let minute = 0; minute < 14; minute++) {
      await page.mouse.move(100 + minute * 10, 200);
      await page.mouse.wheel(0, 100);
      await page.clock.runFor(60_000);
    }
    expect(store.calls).not.toContain("lock_data_protection");
    await page.clock.runFor(61_000);
    // From here the page's time runs on by itself, so the lock's own steps can finish.
    await page.clock.resume();
    await dialog(page).getByRole("heading", { name: "ZANTO entsperren" }).waitFor();
    expect(store.calls).toContain("lock_data_protection");
    await page.close();
  });
});

describe("the unlock screen", () => {
  it.each([
    {
      lang: "de",
      title: "ZANTO entsperren",
      hint: "Gib dein Passwort ein. Erst danach werden Chats, Profile und andere private Daten geladen.",
      buttons: ["Anzeigen", "ZANTO beenden", "Schlüssel verwenden", "Fortfahren"],
      labels: ["Passwort"],
      recover: {
        title: "ZANTO wiederherstellen",
        labels: ["Wiederherstellungsschlüssel", "Neues Passwort", "Passwort wiederholen"],
        buttons: ["Anzeigen", "Abbrechen", "Fortfahren"],
      },
    },
    {
      lang: "en",
      title: "Unlock ZANTO",
      hint: "Enter your password. Chats, profiles, and other private data are loaded only afterwards.",
      buttons: ["Show", "Exit ZANTO", "Use recovery key", "Continue"],
      labels: ["Password"],
      recover: {
        title: "Recover ZANTO",
        labels: ["Recovery key", "New password", "Repeat password"],
        buttons: ["Show", "Cancel", "Continue"],
      },
    },
  ])("in $lang: refuses a wrong password, goes to recovery and back, then opens", async (c) => {
    const store = new ProtectedStore(c.lang);
    const page = await open(store);
    await dialog(page).getByRole("heading", { name: c.title }).waitFor();
    await expect(page.locator("#security_dialog_hint").textContent()).resolves.toBe(c.hint);
    await expect(buttonsOf(page)).resolves.toEqual(c.buttons);
    await expect(labelsOf(page)).resolves.toEqual(c.labels);

    await page.locator("#security_password").fill("falsches Passwort");
    await page.locator("#security_password").press("Enter");
    await expect(page.getByRole("alert").textContent()).resolves.toBe(
      "Das eingegebene Passwort ist falsch.",
    );
    await expect(page.locator("#security_password").inputValue()).resolves.toBe(
      "falsches Passwort",
    );
    await page.keyboard.press("Escape");
    await expect(page.locator("#security_dialog_title").textContent()).resolves.toBe(c.title);

    await dialog(page).getByRole("button", { name: c.buttons[2] }).click();
    await dialog(page).getByRole("heading", { name: c.recover.title }).waitFor();
    await expect(labelsOf(page)).resolves.toEqual(c.recover.labels);
    await expect(buttonsOf(page)).resolves.toEqual(c.recover.buttons);
    await page.keyboard.press("Escape");
    await dialog(page).getByRole("heading", { name: c.title }).waitFor();

    await unlock(page, store);
    // The load reads the protected keys only now.
    expect(store.calls.lastIndexOf("get_state")).toBeGreaterThan(
      store.calls.indexOf("unlock_data_protection"),
    );
    await page.close();
  });

  it("has no recovery button while the format must migrate, then shows the new key once", async () => {
    const store = new ProtectedStore("de");
    store.requiresMigration = true;
    const page = await open(store);
    await dialog(page).getByRole("heading", { name: "ZANTO entsperren" }).waitFor();
    await expect(buttonsOf(page)).resolves.toEqual(["Anzeigen", "ZANTO beenden", "Fortfahren"]);
    await page.locator("#security_password").fill(PASSWORD);
    await page.locator("#security_password").press("Enter");
    await dialog(page)
      .getByRole("heading", { name: "Wiederherstellungsschlüssel sichern" })
      .waitFor();
    await expect(dialog(page).locator("code").textContent()).resolves.toBe(NEW_KEY);
    const proceed = dialog(page).getByRole("button", { name: "Fortfahren" });
    await expect(proceed.isDisabled()).resolves.toBe(true);
    await dialog(page).getByRole("checkbox").check();
    await proceed.click();
    await dialog(page).waitFor({ state: "detached" });
    await expect(page.locator(".app-dialog-overlay").count()).resolves.toBe(0);
    await page.close();
  });

  it("offers Windows Hello in hello mode and opens through it", async () => {
    const store = new ProtectedStore("de");
    store.windowsUnlockMode = "hello";
    const page = await open(store);
    await dialog(page).getByRole("button", { name: "Windows Hello" }).click();
    await dialog(page).waitFor({ state: "detached" });
    expect(store.calls).toContain("unlock_data_protection_with_windows");
    await expect.poll(() => store.calls.includes("detect_hardware")).toBe(true);
    await page.close();
  });
});
