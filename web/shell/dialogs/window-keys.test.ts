import { describe, expect, it, vi } from "vitest";
import { createWindowKeys } from "./window-keys";

function setUp({ overlayOpen = false, fullscreen = false } = {}) {
  const deps = {
    closeTopOverlay: vi.fn(() => overlayOpen),
    isFullscreen: () => fullscreen,
    quitApp: vi.fn(),
  };
  const keys = createWindowKeys(deps);
  const toggle = vi.fn();
  const activity = vi.fn();
  keys.setFullscreenToggle(toggle);
  keys.onUserActivity(activity);
  const press = (init: KeyboardEventInit) => {
    const event = new KeyboardEvent("keydown", { cancelable: true, ...init });
    keys.handleWindowKeydown(event);
    return event;
  };
  return { deps, toggle, activity, press, keys };
}

describe("handleWindowKeydown", () => {
  it("counts every key as user activity until the listener is removed", () => {
    const keys = createWindowKeys({
      closeTopOverlay: () => false,
      isFullscreen: () => false,
      quitApp: vi.fn(),
    });
    const activity = vi.fn();
    const stopListening = keys.onUserActivity(activity);
    keys.handleWindowKeydown(new KeyboardEvent("keydown", { key: "a" }));
    stopListening();
    keys.handleWindowKeydown(new KeyboardEvent("keydown", { key: "b" }));
    expect(activity).toHaveBeenCalledOnce();
  });

  it.each([
    [{ altKey: true }, 1, true],
    [{ altKey: true, repeat: true }, 0, true],
    [{ altKey: true, shiftKey: true }, 0, false],
    [{ altKey: true, ctrlKey: true }, 0, false],
    [{}, 0, false],
  ])("Enter with %j toggles full screen %i times", (modifiers, toggles, suppressed) => {
    const page = setUp();
    const event = page.press({ key: "Enter", ...modifiers });
    expect(page.toggle).toHaveBeenCalledTimes(toggles);
    expect(event.defaultPrevented).toBe(suppressed);
    expect(page.activity).toHaveBeenCalledOnce();
  });

  it("closes the topmost overlay on Escape and swallows the key", () => {
    const page = setUp({ overlayOpen: true, fullscreen: true });
    const event = page.press({ key: "Escape" });
    expect(page.deps.closeTopOverlay).toHaveBeenCalledOnce();
    expect(event.defaultPrevented).toBe(true);
    expect(page.deps.quitApp).not.toHaveBeenCalled();
  });

  it("asks to quit on Escape in full screen with nothing open", () => {
    const page = setUp({ fullscreen: true });
    expect(page.press({ key: "Escape" }).defaultPrevented).toBe(true);
    expect(page.deps.quitApp).toHaveBeenCalledOnce();
  });

  it("lets Escape pass in a window with nothing open", () => {
    const page = setUp();
    expect(page.press({ key: "Escape" }).defaultPrevented).toBe(false);
    expect(page.deps.quitApp).not.toHaveBeenCalled();
  });

  it.each([
    ["a key repeat", { repeat: true }],
    ["an Escape already handled", {}],
  ])("leaves %s to the focused element", (_case, init) => {
    const page = setUp({ overlayOpen: true, fullscreen: true });
    const event = new KeyboardEvent("keydown", { key: "Escape", cancelable: true, ...init });
    if (!event.repeat) event.preventDefault();
    page.keys.handleWindowKeydown(event);
    expect(page.deps.closeTopOverlay).not.toHaveBeenCalled();
    expect(page.deps.quitApp).not.toHaveBeenCalled();
  });
});
