import { expect, it, vi } from "vitest";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport } from "../../shell/fake-transport";
import type { AppWindow } from "../startup";
import { createPage } from "./create-page";
import { workspaceViews } from "./workspace-views-part";

// The page hands the lock its own save: everything is written before the key is forgotten.

it("locks by hand after saving all state in one batch", async () => {
  const transport = createFakeTransport({
    save_state_pieces: () => null,
    lock_data_protection: () => null,
    "plugin:dialog|set_save_title": () => null,
  });
  useTransport(transport);
  const appWindow: AppWindow = {
    onCloseRequested: () => Promise.resolve(() => undefined),
    destroy: () => Promise.resolve(),
    show: () => Promise.resolve(),
    setFocus: () => Promise.resolve(),
    setTheme: () => Promise.resolve(),
    setFullscreen: () => Promise.resolve(),
  };
  const page = createPage(appWindow, workspaceViews.load);
  page.state.shell.stateLoaded.value = true;
  page.protection.cells.isDataProtected.value = true;
  const logged = vi.spyOn(console, "error");
  // What the page told the window as it was made is not the lock's concern.
  transport.calls.splice(0);
  await page.protection.autoLock.lockApp("manual");
  expect(transport.calls.map((call) => call.name)).toEqual([
    "save_state_pieces",
    "lock_data_protection",
  ]);
  expect(logged).not.toHaveBeenCalled();
});
