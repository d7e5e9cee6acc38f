import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser } from "./browser";
import { playHostChannel } from "./host-channel-play";
import { servePage, type PageServer } from "./page-server";
import { createFakePieces } from "../app/persistence/pieces-fixture";

// The settings' backup buttons on the built page over a store played by this test: a cancelled
// export sends nothing, an encrypted backup asks for its password until it fits, a plain one
// needs the warning, and a failing final write leaves every value as it was.

const BACKUP = {
  version: "v3.5.9",
  currentLang: "de",
  characters: [{ id: "c_lena", name: "Lena aus der Sicherung" }],
  players: [{ id: "p_max", name: "Max" }],
  chats: [],
  isLightMode: true,
};

class PlainStore {
  values = new Map<string, string>([
    ["setting_language", "de"],
    ["setting_player_input_mode", "strict"],
    ["setting_security_offer_seen", "true"],
  ]);
  calls: { name: string; args: Record<string, unknown> }[] = [];
  failBatches = false;
  private readonly pieces = createFakePieces();

  answer(name: string, args: Record<string, unknown>): string {
    this.calls.push({ name, args });
    const ok = (value: unknown) => JSON.stringify({ ok: value });
    const error = (text: string) => JSON.stringify({ error: text });
    switch (name) {
      case "data_protection_status":
        return ok({
          protected: false,
          unlocked: false,
          hasPrivateData: false,
          algorithm: "",
          formatVersion: null,
          requiresMigration: false,
          windowsUnlockMode: "off",
        });
      case "get_state":
        return ok(this.values.get(String(args.key)) ?? null);
      case "get_state_pieces":
        return ok(this.pieces.read(String(args.key), this.values.get(String(args.key)) ?? null));
      case "hold_state_pieces":
        return ok(this.pieces.hold(args));
      case "save_state_pieces":
        if (this.failBatches) return error("Die Datenbank ist schreibgeschützt.");
        for (const { key, value } of this.pieces.join(args)) this.values.set(key, value);
        return ok(null);
      case "decrypt_database_backup":
        return args.password === "richtig"
          ? ok(JSON.stringify(BACKUP))
          : error("Passwort falsch oder verschlüsselte Daten beschädigt.");
      case "detect_hardware":
      case "get_system_info":
        return error("nicht verfügbar");
      case "plugin:event|listen":
        return ok(1);
      default:
        return ok(null);
    }
  }

  named(name: string) {
    return this.calls.filter((call) => call.name === name);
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

async function open(store: PlainStore): Promise<Page> {
  const page = await browser.newPage();
  await playHostChannel(page, (name, args) => store.answer(name, args));
  await page.goto(server.url);
  await expect.poll(() => store.named("detect_hardware").length).toBeGreaterThan(0);
  await page.locator('[title="⚙️ Einstellungen"]').click();
  await page.locator("#settings-section-backup").waitFor();
  return page;
}

const passwordDialog = (page: Page) => page.locator(".security-dialog");

async function chooseBackup(page: Page, content: string): Promise<void> {
  const chooser = page.waitForEvent("filechooser");
  await page.getByRole("button", { name: "📂 Datenbank importieren" }).click();
  await (
    await chooser
  ).setFiles({
    name: "backup.zanto-backup",
    mimeType: "application/json",
    buffer: Buffer.from(content),
  });
}

async function typePassword(page: Page, password: string): Promise<void> {
  await passwordDialog(page).waitFor();
  await page.locator("#security_password").fill(password);
  await page.locator("#security_password").press("Enter");
}

describe("the backup buttons", () => {
  it("sends nothing when the export's password is cancelled", async () => {
    const store = new PlainStore();
    const page = await open(store);
    await page.getByRole("button", { name: "💾 Datenbank exportieren" }).click();
    await passwordDialog(page).waitFor();
    await page.keyboard.press("Escape");
    await passwordDialog(page).waitFor({ state: "detached" });
    expect(store.named("encrypt_database_backup")).toEqual([]);
    await page.close();
  });

  it("asks for the password again until it fits, then restores the backup", async () => {
    const store = new PlainStore();
    const page = await open(store);
    await chooseBackup(page, JSON.stringify({ format: "zanto-encrypted-backup" }));
    await typePassword(page, "falsch");
    await page.getByText("Passwort falsch oder verschlüsselte Daten beschädigt.").waitFor();
    await page.getByRole("button", { name: "OK" }).click();
    await typePassword(page, "richtig");
    await page.getByText("ACHTUNG: Ein Import überschreibt ALLE").waitFor();
    await page.getByRole("button", { name: "Bestätigen" }).click();
    await page.getByText("Datenbank erfolgreich importiert!").waitFor();
    expect(store.values.get("holma_rp_chars")).toContain("Lena aus der Sicherung");
    expect(store.values.get("setting_light_mode")).toBe("true");
    await page.close();
  });

  it("keeps every value when the final write of a plain backup fails", async () => {
    const store = new PlainStore();
    const page = await open(store);
    await chooseBackup(page, JSON.stringify(BACKUP));
    await page
      .getByText("Diese ältere JSON-Sicherung ist unverschlüsselt", { exact: false })
      .waitFor();
    await page.getByRole("button", { name: "Bestätigen" }).click();
    await page.getByText("ACHTUNG: Ein Import überschreibt ALLE").waitFor();
    store.failBatches = true;
    await page.getByRole("button", { name: "Bestätigen" }).click();
    // The refusing store also fails the saves that the import's changes schedule; their reports
    // stand in front of the import's own and are acknowledged first.
    const importFailed = page.getByText("Error importing database.");
    const saveFailed = page.locator(".app-dialog", { hasText: "Speichern fehlgeschlagen" });
    await expect
      .poll(async () => {
        if (await importFailed.isVisible()) return true;
        if ((await saveFailed.count()) > 0) {
          await saveFailed.last().getByRole("button", { name: "OK" }).click();
        }
        return false;
      })
      .toBe(true);
    // Nothing of the backup reached the store, and the page is back at its state from before.
    expect([...store.values.values()].join("\n")).not.toContain("Lena aus der Sicherung");
    await page.getByRole("button", { name: "OK" }).click();
    await page.locator(".settings-modal").waitFor();
    expect(await page.evaluate(() => document.body.innerHTML)).not.toContain(
      "Lena aus der Sicherung",
    );
    await page.close();
  });
});
