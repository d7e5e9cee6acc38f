import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createAiTaskSlot } from "./ai-task-slot";
import { AiTaskProgress } from "./AiTaskProgress";
import { renderView, type Rendered } from "../shell/test-support/render";

let view: Rendered;
beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  view.unmount();
  vi.useRealTimers();
});

function slot() {
  return createAiTaskSlot({ isGenerating: signal(false), isImageGenerating: signal(false) });
}

describe("AiTaskProgress", () => {
  it("follows a task of its view's kinds from start to end", () => {
    const tasks = slot();
    view = renderView(
      <AiTaskProgress slot={tasks} kinds={["scene-rewrite", "scene-draft"]} language="de" />,
    );
    expect(view.root.textContent).toBe("");
    view.update(() => {
      tasks.beginAiTask("scene-draft");
      vi.advanceTimersByTime(1_250);
    });
    expect(view.root.textContent).toContain("Szene wird erstelltAnfrage wird vorbereitet");
    expect(view.root.textContent).toContain("Laufzeit: 00:01");
    view.update(() => {
      view.button("■ Abbrechen").click();
    });
    expect(view.button("Abbruch wird ausgeführt …").disabled).toBe(true);
    view.update(() => {
      tasks.endAiTask();
    });
    expect(view.root.textContent).toBe("");
  });

  it("stays hidden for another view's task and adds the view's own detail", () => {
    const tasks = slot();
    tasks.beginAiTask("storyline");
    view = renderView(
      <div>
        <AiTaskProgress slot={tasks} kinds={["proofreading"]} language="en" />
        <AiTaskProgress slot={tasks} kinds={["storyline"]} language="en" detailSuffix=" 2 / 5 " />
      </div>,
    );
    expect(view.root.querySelectorAll(".ai-progress")).toHaveLength(1);
    expect(view.root.querySelector(".ai-progress-detail")!.textContent).toBe(
      "Preparing request 2 / 5",
    );
    tasks.endAiTask();
  });
});
