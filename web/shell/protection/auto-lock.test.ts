import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { protectionFixture } from "./protection-fixture";

const MINUTE = 60_000;

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

/** A loaded, protected page with the timer armed at `minutes`. */
function armed(minutes = 15, handlers: Parameters<typeof protectionFixture>[0] = {}) {
  const fixture = protectionFixture(handlers);
  fixture.deps.stateLoaded.value = true;
  fixture.cells.isDataProtected.value = true;
  fixture.deps.minutes.value = minutes;
  fixture.protection.autoLock.restartAutoLockTimer();
  return fixture;
}

describe("the inactivity timer", () => {
  it("locks after the chosen minutes without input: save, lock, reload", async () => {
    const { commands, events } = armed(5);
    await vi.advanceTimersByTimeAsync(5 * MINUTE - 1);
    expect(commands()).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(commands()).toEqual(["lock_data_protection"]);
    expect(events).toEqual(["cancelPendingSave", "save", "reload"]);
  });

  it.each([
    ["the minutes are 0", (f: ReturnType<typeof armed>) => (f.deps.minutes.value = 0)],
    [
      "the load has not finished",
      (f: ReturnType<typeof armed>) => (f.deps.stateLoaded.value = false),
    ],
    [
      "the store is not protected",
      (f: ReturnType<typeof armed>) => (f.cells.isDataProtected.value = false),
    ],
    [
      "a blocking dialog is open",
      (f: ReturnType<typeof armed>) => {
        f.protection.dialog.openProtectionDialog("unlock", true);
      },
    ],
  ])("is not armed when %s", async (_, change) => {
    const fixture = armed();
    change(fixture);
    fixture.protection.autoLock.restartAutoLockTimer();
    await vi.advanceTimersByTimeAsync(120 * MINUTE);
    expect(fixture.commands()).toEqual([]);
  });

  it("starts its period again on activity and on a change of the minutes", async () => {
    const { protection, commands } = armed(15);
    await vi.advanceTimersByTimeAsync(14 * MINUTE);
    protection.autoLock.noteUserActivity();
    await vi.advanceTimersByTimeAsync(14 * MINUTE);
    protection.autoLock.changeAutoLockMinutes("5");
    await vi.advanceTimersByTimeAsync(4 * MINUTE);
    expect(commands()).toEqual([]);
    protection.autoLock.changeAutoLockMinutes("7");
    expect(protection.autoLockMinutes.value).toBe(15);
    await vi.advanceTimersByTimeAsync(15 * MINUTE);
    expect(commands()).toEqual(["lock_data_protection"]);
  });

  it("is cleared when protection is removed", async () => {
    const { protection, cells, commands } = armed(5, { disable_data_protection: () => null });
    protection.dialog.openProtectionDialog("disable");
    cells.protectionPassword.value = "Korrekt Pferd Batterie";
    await protection.dialog.submitDataProtectionDialog();
    await vi.advanceTimersByTimeAsync(60 * MINUTE);
    expect(commands()).toEqual(["disable_data_protection"]);
  });
});

describe("lockApp", () => {
  it("refuses while AI work runs: a message for a manual lock, silence and a new period for an automatic one", async () => {
    const fixture = armed(5);
    fixture.aiBusy.value = true;
    await fixture.protection.autoLock.lockApp("manual");
    expect(fixture.deps.showMessage).toHaveBeenCalledWith(
      "ZANTO beendet zuerst die laufende KI-Aufgabe. Stoppe sie oder warte bis zum Abschluss und sperre dann erneut.",
      { title: "Passwortschutz & Verschlüsselung", kind: "info" },
    );
    await vi.advanceTimersByTimeAsync(5 * MINUTE);
    expect(fixture.deps.showMessage).toHaveBeenCalledTimes(1);
    fixture.aiBusy.value = false;
    await vi.advanceTimersByTimeAsync(5 * MINUTE);
    expect(fixture.commands()).toEqual(["lock_data_protection"]);
  });

  it("sends no lock after a failed save, reports it and arms the timer again", async () => {
    const fixture = armed(5);
    fixture.deps.saveAllState.mockImplementationOnce(() => Promise.reject(new Error("voll")));
    await fixture.protection.autoLock.lockApp("manual");
    expect(fixture.commands()).toEqual([]);
    expect(fixture.deps.reportSaveFailure).toHaveBeenCalledWith(new Error("voll"));
    expect(fixture.deps.reloadPage).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(5 * MINUTE);
    expect(fixture.commands()).toEqual(["lock_data_protection"]);
  });

  it("locks only once while a lock runs, and not an unprotected store", async () => {
    const fixture = armed();
    const first = fixture.protection.autoLock.lockApp("manual");
    await fixture.protection.autoLock.lockApp("manual");
    await first;
    expect(fixture.commands()).toEqual(["lock_data_protection"]);

    const bare = protectionFixture();
    await bare.protection.autoLock.lockApp("manual");
    expect(bare.deps.saveAllState).not.toHaveBeenCalled();
  });
});
