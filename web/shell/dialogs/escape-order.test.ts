import { signal } from "@preact/signals";
import { describe, expect, it, vi } from "vitest";
import { createAppDialogs } from "./app-dialog-service";
import { createEscapeOrder, type EscapableOverlay } from "./escape-order";

function overlay(open = true) {
  const isOpen = signal(open);
  return { isOpen, handler: { isOpen: () => isOpen.value, onEscape: vi.fn() } };
}

describe("closeTopOverlay", () => {
  it("reports nothing handled when no overlay is open", () => {
    const order = createEscapeOrder();
    order.register("settings", overlay(false).handler);
    expect(order.closeTopOverlay()).toBe(false);
  });

  it("acts on the topmost open overlay only, whatever the order of registration", () => {
    const order = createEscapeOrder();
    const opened: Partial<Record<EscapableOverlay, ReturnType<typeof overlay>>> = {};
    for (const name of ["toolbarMoreTools", "settings", "help", "appDialog"] as const) {
      opened[name] = overlay();
      order.register(name, opened[name].handler);
    }
    expect(order.closeTopOverlay()).toBe(true);
    expect(opened.appDialog?.handler.onEscape).toHaveBeenCalledOnce();
    expect(opened.help?.handler.onEscape).not.toHaveBeenCalled();
  });

  it("swallows the key for an overlay that refuses to close", () => {
    const order = createEscapeOrder();
    const picker = overlay();
    const settings = overlay();
    order.register("settings", settings.handler);
    order.register("languagePicker", picker.handler);
    expect(order.closeTopOverlay()).toBe(true);
    expect(order.closeTopOverlay()).toBe(true);
    expect(settings.handler.onEscape).not.toHaveBeenCalled();
  });

  it("gives the first Escape to the data-protection dialog over an app dialog", async () => {
    const order = createEscapeOrder();
    const dialogs = createAppDialogs(signal("de"));
    const protection = overlay();
    protection.handler.onEscape.mockImplementation(() => (protection.isOpen.value = false));
    order.register("appDialog", {
      isOpen: () => dialogs.currentAppDialog.value !== null,
      onEscape: () => {
        dialogs.closeAppDialog(false);
      },
    });
    order.register("dataProtection", protection.handler);
    const answer = dialogs.showConfirm("Continue?");

    order.closeTopOverlay();
    expect(protection.handler.onEscape).toHaveBeenCalledOnce();
    expect(dialogs.currentAppDialog.value).not.toBeNull();
    order.closeTopOverlay();
    await expect(answer).resolves.toBe(false);
  });

  it("forgets a view that unregisters and refuses a second view for the same overlay", () => {
    const order = createEscapeOrder();
    const first = overlay();
    const unregister = order.register("help", first.handler);
    expect(() => order.register("help", overlay().handler)).toThrow();
    unregister();
    expect(order.closeTopOverlay()).toBe(false);
  });
});
