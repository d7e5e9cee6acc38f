import { afterEach, describe, expect, it } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import type { TheaterMessage } from "../theater-records";
import { createTheaterHarness, hanging } from "./theater-engine-fixture";
import { stagedSession, turn } from "./theater-fixture";
import { theaterViewSources } from "./theater-view-fixture";
import { TheaterWorkspace } from "./TheaterWorkspace";

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
});

function runTurn(
  id: string,
  roleId: string,
  content: string,
  run: string,
  index: number,
): TheaterMessage {
  return {
    ...turn(id, roleId, content),
    autoRunId: run,
    autoRunIndex: index,
    autoRunPlannedTurns: 3,
  };
}

function openStage(messages: TheaterMessage[], change = {}) {
  const harness = createTheaterHarness(stagedSession({ messages, ...change }), []);
  harness.workspace.ensureActiveTheaterSession();
  view = renderView(<TheaterWorkspace sources={theaterViewSources(harness)} />);
  return { harness, root: view.root };
}

describe("the stage", () => {
  it("shows one divider per run and the latest run's range", () => {
    const { root } = openStage([
      turn("m0", "r_a", "Vorher."),
      runTurn("m1", "r_b", "Eins.", "run_1", 1),
      runTurn("m2", "r_c", "Zwei.", "run_1", 2),
      runTurn("m3", "r_a", "Drei.", "run_1", 3),
    ]);
    const dividers = root.querySelectorAll(".theater-run-divider");
    expect(dividers).toHaveLength(1);
    expect(dividers[0]?.textContent).toBe("Automatiklauf gestartet · geplant: 3 beiträge");
    expect(dividers[0]?.nextElementSibling?.getAttribute("data-theater-message-id")).toBe("m1");
    expect(root.querySelector(".theater-run-progress")?.textContent).toBe(
      "Automatiklauf: 3 / 3 · Beiträge 2–4",
    );
  });

  it("shows markup in a turn as text", () => {
    const { root } = openStage([turn("m1", "r_a", "<b>laut</b> & leise")]);
    const text = root.querySelector(".theater-turn-text");
    expect(text?.textContent).toBe("<b>laut</b> & leise");
    expect(text?.querySelector("b")).toBeNull();
  });

  it("offers completion only on a cut turn and shows its badge", () => {
    const { root } = openStage([
      { ...turn("m1", "r_a", "Eins"), completionState: "truncated" },
      turn("m2", "r_b", "Zwei."),
    ]);
    const cards = root.querySelectorAll("[data-theater-message-id]");
    expect(cards[0]?.textContent).toContain("⚠️ Fortsetzungslimit erreicht");
    expect(cards[0]?.textContent).toContain("↪️ Beitrag vervollständigen");
    expect(cards[1]?.textContent).not.toContain("Beitrag vervollständigen");
  });

  it("shows who is writing but never the streamed text", async () => {
    const pending = hanging();
    const harness = createTheaterHarness(
      stagedSession({ messages: [turn("m1", "r_a", "Eins.")], nextRoleIndex: 1 }),
      [pending],
    );
    harness.workspace.ensureActiveTheaterSession();
    view = renderView(<TheaterWorkspace sources={theaterViewSources(harness)} />);
    view.update(() => {
      harness.workspace.generateNextTheaterTurn();
    });
    await pending.started;
    view.update(() => {
      harness.generation.streamedText.value = "GEHEIMER ENTWURF";
    });
    const live = view.root.querySelector(".theater-live-card");
    expect(live?.textContent).toContain("Ben");
    expect(live?.textContent).toContain("intern erzeugt");
    expect(view.root.textContent).not.toContain("GEHEIMER ENTWURF");
    view.update(() => {
      harness.engine.stopTheater(true);
    });
  });

  it("puts a compact bar in place of the collapsed panel", () => {
    const { harness } = openStage([turn("m1", "r_a", "Eins.")]);
    const current = view as Rendered;
    current.update(() => {
      harness.workspace.collapseTheaterPanel();
    });
    expect(current.root.querySelector(".theater-control-panel")).toBeNull();
    expect(current.root.querySelector(".theater-compact-bar")?.textContent).toContain(
      "Beiträge insgesamt: 1",
    );
    current.update(() => {
      current.button("🎬 Regie öffnen").click();
    });
    expect(
      current.root.querySelector(".theater-compact-bar .theater-director-note"),
    ).not.toBeNull();
  });
});
