import { afterEach, describe, expect, it, vi } from "vitest";
import { AiProgressOverlay } from "./AiProgressOverlay";
import { renderView, type Rendered } from "../shell/test-support/render";

let view: Rendered;
afterEach(() => {
  view.unmount();
});

describe("AiProgressOverlay", () => {
  it("renders nothing unless visible", () => {
    view = renderView(<AiProgressOverlay title="Text wird geprüft" />);
    expect(view.root.innerHTML).toBe("");
  });

  it("shows a busy status with title, detail, elapsed time and its buttons", () => {
    const onCancel = vi.fn();
    const onPlay = vi.fn();
    view = renderView(
      <AiProgressOverlay
        visible
        title="Text wird geprüft"
        detail="Die KI arbeitet …"
        elapsed="Laufzeit: 00:07"
        onCancel={onCancel}
        onPlay={onPlay}
      />,
    );
    const status = view.root.querySelector('[role="status"]')!;
    expect(status.getAttribute("aria-live")).toBe("polite");
    expect(status.getAttribute("aria-busy")).toBe("true");
    expect(status.textContent).toContain("Text wird geprüftDie KI arbeitet …Laufzeit: 00:07");
    view.button("Zeitvertreib").click();
    view.button("■ Abbrechen").click();
    expect(onPlay).toHaveBeenCalledOnce();
    expect(onCancel).toHaveBeenCalledOnce();
  });

  it("offers no play button without an action, and no empty detail or pill", () => {
    view = renderView(<AiProgressOverlay visible title="Bild" />);
    expect(view.root.querySelectorAll("button")).toHaveLength(1);
    expect(view.root.querySelector(".ai-progress-detail")).toBeNull();
    expect(view.root.querySelector(".ai-progress-elapsed")).toBeNull();
  });

  it("disables both buttons and says so while cancelling", () => {
    view = renderView(
      <AiProgressOverlay
        visible
        cancelling
        cancellingLabel="Stopping generation …"
        onPlay={vi.fn()}
      />,
    );
    expect(view.root.querySelector(".ai-progress")!.classList.contains("is-cancelling")).toBe(true);
    expect(view.button("Stopping generation …").disabled).toBe(true);
    expect(view.button("Zeitvertreib").disabled).toBe(true);
  });
});
