import { describe, expect, it, vi } from "vitest";
import { protectionFixture } from "./protection-fixture";

const LOCKED = {
  protected: true,
  unlocked: false,
  hasPrivateData: true,
  algorithm: "AES-256-GCM + PBKDF2-HMAC-SHA-256 (600000 Durchläufe, Format 2)",
  formatVersion: 2,
  requiresMigration: false,
};
const FRESH = { ...LOCKED, protected: false, hasPrivateData: false, algorithm: "" };

describe("the start-up gate", () => {
  it("stops on a status it cannot read, with the reason under its own text", async () => {
    const { protection, cells, deps } = protectionFixture({
      data_protection_status: () => {
        throw new Error("Die Datenschutzkonfiguration besitzt eine ungültige Version.");
      },
    });
    await expect(protection.checkDataProtectionAtStartup()).resolves.toBe(false);
    expect(cells.protectionDialogMode.value).toBe("fatal");
    expect(cells.protectionError.value).toBe(
      "Der Datenschutzstatus konnte nicht geprüft werden. Die privaten Daten werden vorsichtshalber nicht geladen.\n\nDie Datenschutzkonfiguration besitzt eine ungültige Version.",
    );
    expect(protection.isBlockingScreenOpen()).toBe(true);
    expect(deps.revealWindow).toHaveBeenCalledOnce();
  });

  it("opens an account-mode store silently, without showing the window", async () => {
    const { protection, deps, commands } = protectionFixture({
      data_protection_status: () => ({ ...LOCKED, windowsUnlockMode: "account" }),
      unlock_data_protection_with_windows: () => null,
    });
    await expect(protection.checkDataProtectionAtStartup()).resolves.toBe(true);
    expect(commands()).toEqual(["data_protection_status", "unlock_data_protection_with_windows"]);
    expect(deps.revealWindow).not.toHaveBeenCalled();
  });

  it("shows the unlock screen when the account unlock fails, and waits for the unlock", async () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { protection, cells, deps } = protectionFixture({
      data_protection_status: () => ({ ...LOCKED, windowsUnlockMode: "account" }),
      unlock_data_protection_with_windows: () => {
        throw new Error("Der sichere Windows-Anmeldespeicher ist nicht verfügbar: kein Dienst");
      },
      unlock_data_protection: () => ({ recoveryKey: null, migrated: false }),
    });
    const passed = protection.checkDataProtectionAtStartup();
    await expect.poll(() => cells.protectionDialogMode.value).toBe("unlock");
    expect(deps.revealWindow).toHaveBeenCalledOnce();
    cells.protectionPassword.value = "Korrekt Pferd Batterie";
    await protection.dialog.submitDataProtectionDialog();
    await expect(passed).resolves.toBe(true);
    expect(cells.protectionDialogMode.value).toBeNull();
    expect(logged.mock.calls[0]?.[0]).toBe("Automatic Windows account unlock failed:");
    expect(cells.windowsUnlockMode.value).toBe("account");
  });

  it.each([
    ["never answered", () => Promise.resolve(null), "offer"],
    ["unreadable", () => Promise.reject(new Error("gesperrt")), "offer"],
    ["answered", () => Promise.resolve("true"), null],
  ])("offers protection when the offer was %s", async (_, read, mode) => {
    const { protection, cells, deps } = protectionFixture({ data_protection_status: () => FRESH });
    deps.readState.mockImplementation(read);
    const passed = protection.checkDataProtectionAtStartup();
    if (mode === null) {
      await expect(passed).resolves.toBe(true);
      return;
    }
    await expect.poll(() => cells.protectionDialogMode.value).toBe(mode);
    await protection.dialog.dismissSecurityOffer();
    await expect(passed).resolves.toBe(true);
  });

  it("stores a failed Windows status as the card's detail", async () => {
    const { protection, cells } = protectionFixture({
      windows_unlock_status: () => {
        throw new Error("kaputt");
      },
    });
    await protection.loadWindowsUnlockStatus();
    expect(cells.windowsUnlockStatus.value).toEqual({
      supported: false,
      helloAvailable: false,
      detail: "kaputt",
    });
  });
});
