import { afterEach, describe, expect, it, vi } from "vitest";
import type { DataProtectionDialogMode } from "./dialog-modes";
import { protectionFixture } from "./protection-fixture";

const GOOD = "Korrekt Pferd Batterie";
const KEY = "ZANTO-RK2-X2a6yv2EClRzt83AmZ7MlCWNcLNvxa_FnBOWM2Yh1Co";

afterEach(() => {
  vi.restoreAllMocks();
});

function fill(cells: ReturnType<typeof protectionFixture>["cells"], ...values: string[]) {
  [cells.protectionPassword, cells.protectionNewPassword, cells.protectionConfirmPassword].forEach(
    (cell, index) => {
      cell.value = values[index] ?? "";
    },
  );
}

describe("cancel", () => {
  it.each<[DataProtectionDialogMode, boolean, DataProtectionDialogMode | null]>([
    ["unlock", true, "unlock"],
    ["recovery-display", true, "recovery-display"],
    ["recovery-display", false, "recovery-display"],
    ["fatal", true, "fatal"],
    ["offer", true, "offer"],
    ["setup", true, "offer"],
    ["recover", true, "unlock"],
    ["setup", false, null],
    ["change", false, null],
    ["windows", false, null],
  ])("in %s (blocking %s) leads to %s", (mode, blocking, after) => {
    const { protection, cells } = protectionFixture();
    protection.dialog.openProtectionDialog(mode, blocking);
    cells.protectionPassword.value = "getippt";
    protection.dialog.cancelProtectionDialog();
    expect(cells.protectionDialogMode.value).toBe(after);
    if (after !== mode) expect(cells.protectionPassword.value).toBe("");
  });

  it("does nothing while a command runs", () => {
    const { protection, cells } = protectionFixture();
    protection.dialog.openProtectionDialog("change");
    cells.protectionBusy.value = true;
    protection.dialog.cancelProtectionDialog();
    expect(cells.protectionDialogMode.value).toBe("change");
  });
});

describe("file passwords", () => {
  it("resolve with the typed password once the checks pass, without a command", async () => {
    const { protection, cells, commands } = protectionFixture();
    const asked = protection.askFilePassword("backup-import");
    await protection.dialog.submitDataProtectionDialog();
    expect(cells.protectionError.value).toBe("Passwort");
    cells.protectionPassword.value = "kurz";
    await protection.dialog.submitDataProtectionDialog();
    await expect(asked).resolves.toBe("kurz");
    expect(cells.protectionDialogMode.value).toBeNull();
    expect(commands()).toEqual([]);
  });

  it("resolve with null on cancel, and a second request waits for none", async () => {
    const { protection } = protectionFixture();
    const first = protection.askFilePassword("file-export");
    await expect(protection.askFilePassword("file-import")).resolves.toBeNull();
    protection.dialog.cancelProtectionDialog();
    await expect(first).resolves.toBeNull();
  });
});

describe("a command's answer", () => {
  it("keeps the mode and the fields after a failure, with the native text", async () => {
    const { protection, cells } = protectionFixture({
      unlock_data_protection: () => {
        throw new Error("Das eingegebene Passwort ist falsch.");
      },
    });
    void protection.dialog.openGateDialog("unlock");
    cells.protectionPassword.value = "falsches Passwort";
    await protection.dialog.submitDataProtectionDialog();
    expect(cells.protectionError.value).toBe("Das eingegebene Passwort ist falsch.");
    expect(cells.protectionBusy.value).toBe(false);
    expect(cells.protectionDialogMode.value).toBe("unlock");
    expect(cells.protectionPassword.value).toBe("falsches Passwort");
  });

  it("shows a migrating unlock's new key, and Continue lets the gate go on silently", async () => {
    const { protection, cells, deps } = protectionFixture({
      unlock_data_protection: () => ({ recoveryKey: KEY, migrated: true }),
    });
    const passed = protection.dialog.openGateDialog("unlock");
    fill(cells, GOOD);
    await protection.dialog.submitDataProtectionDialog();
    expect(cells.protectionDialogMode.value).toBe("recovery-display");
    expect(cells.shownRecoveryKey.value).toBe(KEY);
    expect(cells.recoveryDisplayMessage.value).toBe("Das Schutzformat wurde aktualisiert.");
    protection.dialog.confirmRecoveryKeySaved();
    expect(cells.protectionDialogMode.value).toBe("recovery-display");
    cells.recoveryKeySaved.value = true;
    protection.dialog.confirmRecoveryKeySaved();
    await passed;
    expect(cells.protectionDialogMode.value).toBeNull();
    expect(cells.shownRecoveryKey.value).toBe("");
    expect(deps.showMessage).not.toHaveBeenCalled();
  });

  it("sets protection up from the settings: key first, then the success message", async () => {
    const { protection, cells, deps, transport } = protectionFixture({
      configure_data_protection: () => ({ recoveryKey: KEY, migrated: false }),
    });
    protection.dialog.openProtectionDialog("setup");
    fill(cells, GOOD, "", GOOD);
    await protection.dialog.submitDataProtectionDialog();
    expect(transport.calls.map((call) => call.args)).toEqual([
      { password: GOOD },
      { key: "setting_security_offer_seen", value: "true" },
    ]);
    expect(cells.isDataProtected.value).toBe(true);
    expect(cells.protectionAlgorithm.value).toBe("AES-256-GCM + PBKDF2-HMAC-SHA-256");
    cells.recoveryKeySaved.value = true;
    protection.dialog.confirmRecoveryKeySaved();
    expect(deps.showMessage).toHaveBeenCalledWith(
      "Der Passwortschutz ist aktiv. Die privaten App-Daten sind jetzt verschlüsselt.",
      { title: "Passwortschutz & Verschlüsselung", kind: "info" },
    );
  });

  it("recovers with the trimmed key and shows the new key blocking", async () => {
    const { protection, cells, transport } = protectionFixture({
      recover_data_protection: () => ({ recoveryKey: "ZANTO-RK2-neu", migrated: false }),
    });
    protection.dialog.openProtectionDialog("recover", true);
    cells.windowsUnlockMode.value = "account";
    fill(cells, ` ${KEY}\n`, GOOD, GOOD);
    await protection.dialog.submitDataProtectionDialog();
    expect(transport.calls[0]?.args).toEqual({ recoveryKey: KEY, newPassword: GOOD });
    expect(cells.windowsUnlockMode.value).toBe("off");
    expect(cells.protectionDialogBlocking.value).toBe(true);
    expect(cells.recoveryDisplayMessage.value).toBe("Das App-Passwort wurde wiederhergestellt.");
  });

  it.each([
    ["de", "account", "Die automatische Entsperrung für dieses Windows-Konto ist eingerichtet."],
    ["de", "off", "Die Windows-Entsperrung wurde entfernt."],
    ["en", "hello", "The Windows unlock setting was updated."],
  ] as const)("of the Windows dialog in %s for %s", async (lang, target, message) => {
    const { protection, cells, deps, transport } = protectionFixture({
      configure_windows_unlock: () => null,
    });
    deps.lang.value = lang;
    protection.dialog.openWindowsUnlockDialog(target);
    fill(cells, GOOD);
    await protection.dialog.submitDataProtectionDialog();
    expect(transport.calls[0]?.args).toEqual({ mode: target, password: GOOD });
    expect(cells.windowsUnlockMode.value).toBe(target);
    expect(deps.showMessage).toHaveBeenCalledWith(message, expect.anything());
  });
});

describe("the offer's later", () => {
  it("keeps the offer open with the error when the marker cannot be written", async () => {
    const { protection, cells } = protectionFixture({
      save_state: () => {
        throw new Error("Datenbank gesperrt");
      },
    });
    void protection.dialog.openGateDialog("offer");
    await protection.dialog.dismissSecurityOffer();
    expect(cells.protectionDialogMode.value).toBe("offer");
    expect(cells.protectionError.value).toBe("Datenbank gesperrt");
    expect(cells.protectionBusy.value).toBe(false);
  });
});
