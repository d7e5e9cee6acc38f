import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createBusyOverlay, type BusyOverlay } from "./busy-overlay";
import { BusyOverlayView } from "./BusyOverlayView";

// The busy view's model and what it draws.

/** Work that runs until `finish` or `fail` is called, noting when it started. */
function heldWork() {
  const work = { started: false, finish: () => {}, fail: () => {} };
  const run = () =>
    new Promise<string>((resolve, reject) => {
      work.started = true;
      work.finish = () => {
        resolve("done");
      };
      work.fail = () => {
        reject(new Error("refused"));
      };
    });
  return { work, run };
}

const READING = { title: "Import", text: "Reading …" };
const SAVING = { title: "Import", text: "Saving …" };

describe("the busy overlay", () => {
  it("starts the work after the next frame and shows it until it ends, either way", async () => {
    const busy = createBusyOverlay();
    const { work, run } = heldWork();
    const finished = busy.whileBusy(READING, run);
    expect([busy.shown.value, work.started]).toEqual([READING, false]);
    await vi.waitFor(() => {
      expect(work.started).toBe(true);
    });
    work.finish();
    await expect(finished).resolves.toBe("done");
    expect(busy.shown.value).toBeNull();

    const failing = heldWork();
    const failed = busy.whileBusy(READING, failing.run);
    await vi.waitFor(() => {
      expect(failing.work.started).toBe(true);
    });
    failing.work.fail();
    await expect(failed).rejects.toThrow("refused");
    expect(busy.shown.value).toBeNull();
  });

  it("shows the newest of works that overlap, and the one left when it ends", async () => {
    const busy = createBusyOverlay();
    const outer = heldWork();
    const inner = heldWork();
    const outerDone = busy.whileBusy(READING, outer.run);
    const innerDone = busy.whileBusy(SAVING, inner.run);
    expect(busy.shown.value).toEqual(SAVING);
    await vi.waitFor(() => {
      expect(outer.work.started && inner.work.started).toBe(true);
    });
    outer.work.finish();
    await outerDone;
    expect(busy.shown.value).toEqual(SAVING);
    inner.work.finish();
    await innerDone;
    expect(busy.shown.value).toBeNull();
  });
});

describe("BusyOverlayView", () => {
  const host = document.createElement("div");
  const behind = document.createElement("button");
  let busy: BusyOverlay = createBusyOverlay();

  beforeEach(() => {
    document.body.append(behind, host);
    busy = createBusyOverlay();
    void act(() => {
      render(<BusyOverlayView busy={busy} />, host);
    });
  });
  afterEach(() => {
    render(null, host);
    host.remove();
    behind.remove();
  });

  it("draws the work over the page, keeps the focus and the keys, and gives the focus back", async () => {
    expect(host.innerHTML).toBe("");
    behind.focus();
    const { work, run } = heldWork();
    let finished!: Promise<string>;
    void act(() => {
      finished = busy.whileBusy(READING, run);
    });
    const overlay = host.querySelector<HTMLElement>(".busy-overlay");
    expect(overlay?.getAttribute("aria-busy")).toBe("true");
    expect(host.querySelector("#busy_overlay_title")?.textContent).toBe("Import");
    expect(host.querySelector("#busy_overlay_text")?.textContent).toBe("Reading …");
    expect(host.querySelector(".busy-overlay-bar.progress-sweep")).not.toBeNull();
    expect(host.querySelectorAll("button")).toHaveLength(0);
    expect(document.activeElement).toBe(overlay);
    const keys = ["Enter", " ", "Tab", "Escape"].map((key) => {
      const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true });
      overlay?.dispatchEvent(event);
      return event.defaultPrevented;
    });
    expect(keys).toEqual([true, true, true, true]);
    // The focus cannot move behind the view, only into a layer over it (a message box).
    behind.focus();
    expect(document.activeElement).toBe(overlay);
    const box = document.createElement("div");
    box.style.cssText = "position: fixed; z-index: 20000";
    const boxButton = box.appendChild(document.createElement("button"));
    document.body.append(box);
    boxButton.focus();
    expect(document.activeElement).toBe(boxButton);
    box.remove();

    await vi.waitFor(() => {
      expect(work.started).toBe(true);
    });
    await act(async () => {
      work.finish();
      await finished;
    });
    expect(host.innerHTML).toBe("");
    expect(document.activeElement).toBe(behind);
  });
});
