import { expect, it, vi } from "vitest";
import { madePage } from "./made-page-fixture";

// The page hands the lock its own save: everything is written before the key is forgotten.

it("locks by hand after saving all state in one batch", async () => {
  const { page, transport } = madePage({
    save_state_pieces: () => null,
    lock_data_protection: () => null,
    "plugin:dialog|set_save_title": () => null,
  });
  page.protection.cells.isDataProtected.value = true;
  const logged = vi.spyOn(console, "error");
  // What the page tells the window as it is made is not the lock's concern; on a slow machine
  // the save dialog's title may still be on its way when the lock starts.
  transport.calls.splice(0);
  await page.protection.autoLock.lockApp("manual");
  const lockCalls = transport.calls.filter((call) => call.name !== "plugin:dialog|set_save_title");
  expect(lockCalls.map((call) => call.name)).toEqual(["save_state_pieces", "lock_data_protection"]);
  expect(logged).not.toHaveBeenCalled();
});
