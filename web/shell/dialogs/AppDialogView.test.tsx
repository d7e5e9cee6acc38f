import { signal } from "@preact/signals";
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createAppDialogs } from "./app-dialog-service";
import { AppDialogView } from "./AppDialogView";

describe("AppDialogView", () => {
  const host = document.createElement("div");
  let dialogs = createAppDialogs(signal("en"));

  beforeEach(() => {
    vi.useFakeTimers();
    document.body.append(host);
    dialogs = createAppDialogs(signal("en"));
    void act(() => {
      render(<AppDialogView dialogs={dialogs} />, host);
    });
  });
  afterEach(() => {
    render(null, host);
    host.remove();
    vi.useRealTimers();
  });

  const show = <T,>(open: () => Promise<T>) => {
    let answer!: Promise<T>;
    void act(() => {
      answer = open();
    });
    return answer;
  };
  const query = (selector: string) => host.querySelector(selector);

  it("draws nothing while no box is shown", () => {
    expect(host.innerHTML).toBe("");
  });

  it("draws a message with its kind, title, kept line breaks and only the primary button", () => {
    void show(() => dialogs.showMessage("Saving failed.\n\nDisk full", { kind: "error" }));
    expect(query(".app-dialog")?.className).toBe("app-dialog error");
    expect(query(".app-dialog-icon")?.textContent).toBe("⛔");
    expect(query("#app_dialog_title")?.textContent).toBe("ZANTO");
    expect(query("#app_dialog_message")?.textContent).toBe("Saving failed.\n\nDisk full");
    expect(Array.from(host.querySelectorAll("button"), (b) => b.textContent)).toEqual(["OK"]);
    expect(document.activeElement).toBe(query(".app-dialog-primary"));
  });

  it("answers a prompt with the typed text, untrimmed, when its form is submitted", async () => {
    const answer = show(() => dialogs.showPrompt("Name?", "Abend"));
    const input = host.querySelector<HTMLInputElement>(".app-dialog-input");
    expect(document.activeElement).toBe(input);
    expect([input?.selectionStart, input?.selectionEnd]).toEqual([0, 5]);
    void act(() => {
      if (input) input.value = "  Morgen ";
      input?.dispatchEvent(new Event("input", { bubbles: true }));
      host.querySelector("form")?.requestSubmit();
    });
    await expect(answer).resolves.toBe("  Morgen ");
  });

  it("answers false for the cancel button and for Escape on the overlay, then shows the next box", async () => {
    const first = show(() => dialogs.showConfirm("Delete?"));
    const second = show(() => dialogs.showConfirm("Really?"));
    void act(() => {
      host.querySelector<HTMLButtonElement>(".settings-btn")?.click();
    });
    await expect(first).resolves.toBe(false);
    expect(host.innerHTML).toBe("");
    await act(async () => {
      await vi.advanceTimersByTimeAsync(0);
    });
    expect(query("#app_dialog_message")?.textContent).toBe("Really?");

    const escape = new KeyboardEvent("keydown", {
      key: "Escape",
      repeat: true,
      bubbles: true,
      cancelable: true,
    });
    void act(() => {
      query(".app-dialog-overlay")?.dispatchEvent(escape);
    });
    expect(escape.defaultPrevented).toBe(true);
    await expect(second).resolves.toBe(false);
  });

  it("answers null for a prompt closed with Escape, even with typed text", async () => {
    const answer = show(() => dialogs.showPrompt("Name?"));
    void act(() => {
      dialogs.appDialogValue.value = "typed";
      query(".app-dialog-input")?.dispatchEvent(
        new KeyboardEvent("keydown", { key: "Escape", bubbles: true }),
      );
    });
    await expect(answer).resolves.toBeNull();
  });
});
