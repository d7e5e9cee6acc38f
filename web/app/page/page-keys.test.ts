import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { FakeTransport } from "../../shell/fake-transport";
import type { ZantoPage } from "./create-page";
import { madePage, quietAppWindow } from "./made-page-fixture";

// The window keys over the page's whole escape order: the frame's and the chat screen's
// overlays close in turn, and closing the settings saves at once.

let transport: FakeTransport;
let page: ZantoPage;
const setFullscreen = vi.fn(() => Promise.resolve());

beforeEach(() => {
  ({ page, transport } = madePage(
    { save_state_pieces: () => null },
    quietAppWindow({ setFullscreen }),
  ));
});

afterEach(() => {
  vi.clearAllMocks();
});

function press(init: KeyboardEventInit) {
  page.keys.windowKeys.handleWindowKeydown(
    new KeyboardEvent("keydown", { cancelable: true, ...init }),
  );
}

const batchWrites = () => transport.calls.filter((call) => call.name === "save_state_pieces");

describe("Escape over the frame", () => {
  it("closes the settings with one save, then the tool bar's More area, then nothing", async () => {
    const { workspaces, layout } = page.state;
    page.settings.dialog.openSettings();
    layout.toolbarMoreOpen.value = true;

    press({ key: "Escape" });
    await vi.waitFor(() => {
      expect(batchWrites()).toHaveLength(1);
    });
    expect([workspaces.settingsOpen.value, layout.toolbarMoreOpen.value]).toEqual([false, true]);

    press({ key: "Escape" });
    expect(layout.toolbarMoreOpen.value).toBe(false);
    press({ key: "Escape" });
    expect(batchWrites()).toHaveLength(1);
  });

  it("closes an open compact tool menu before the More area", () => {
    const { layout } = page.state;
    layout.openCompactMenu.value = "story";
    layout.toolbarMoreOpen.value = true;
    press({ key: "Escape" });
    expect([layout.openCompactMenu.value, layout.toolbarMoreOpen.value]).toEqual([null, true]);
  });

  it("answers the quotation question with nothing, then closes the insert dialog", async () => {
    const { chatScreen, state } = page;
    const { quoteValidationOpen, insertPlayerMessageOpen } = state.dialogFlags;
    state.layout.quoteValidationEnabled.value = true;
    insertPlayerMessageOpen.value = true;
    const answer = chatScreen.quotes.confirmQuotesBeforeSend("„Hallo");
    expect(quoteValidationOpen.value).toBe(true);

    press({ key: "Escape" });
    await expect(answer).resolves.toBeNull();
    expect([quoteValidationOpen.value, insertPlayerMessageOpen.value]).toEqual([false, true]);
    press({ key: "Escape" });
    expect(insertPlayerMessageOpen.value).toBe(false);
  });

  it("saves and closes the profile editor before the settings", async () => {
    page.settings.dialog.openSettings();
    page.profileEditor.openProfileEditor("char");

    press({ key: "Escape" });
    await vi.waitFor(() => {
      expect(batchWrites()).toHaveLength(1);
    });
    expect(page.profileEditor.edited.value).toBeNull();
    expect(page.state.workspaces.settingsOpen.value).toBe(true);
  });

  it("keeps the first-start input-mode choice open over the settings", () => {
    page.state.shell.inputModeSetupPending.value = true;
    page.settings.dialog.openSettings();
    press({ key: "Escape" });
    expect(page.state.shell.inputModeSetupPending.value).toBe(true);
    expect(page.state.workspaces.settingsOpen.value).toBe(true);
  });

  it("lets the app dialog go first over the open settings", () => {
    page.settings.dialog.openSettings();
    void page.dialogs.showMessage("Hinweis");
    press({ key: "Escape" });
    expect(page.dialogs.currentAppDialog.value).toBeNull();
    expect(page.state.workspaces.settingsOpen.value).toBe(true);
  });
});

it("switches full screen with Alt+Enter through the window", async () => {
  press({ key: "Enter", altKey: true });
  await vi.waitFor(() => {
    expect(page.state.appearance.isFullscreen.value).toBe(true);
  });
  expect(setFullscreen).toHaveBeenCalledWith(true);
});
