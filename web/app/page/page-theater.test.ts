import { beforeEach, describe, expect, it, vi } from "vitest";
import type { FakeTransport } from "../../shell/fake-transport";
import type { ZantoPage } from "./create-page";
import { madePage } from "./made-page-fixture";

// The theater's code loads on first use: opened or closed before it is there, the workspace
// answers at once, and the code arriving late changes nothing the user already undid.

let transport: FakeTransport;
let page: ZantoPage;

beforeEach(() => {
  ({ page, transport } = madePage({ save_state_pieces: () => null }));
});

const batchWrites = () => transport.calls.filter((call) => call.name === "save_state_pieces");

function pressEscape() {
  page.keys.windowKeys.handleWindowKeydown(
    new KeyboardEvent("keydown", { key: "Escape", cancelable: true }),
  );
}

describe("the theater before its code has loaded", () => {
  it("opens at once and gets its first performance once the code is there", async () => {
    const { workspaces, tools } = page.state;
    page.theater.openTheater();
    expect([workspaces.theaterOpen.value, page.theater.code.module.value]).toEqual([true, null]);

    await page.theater.code.load();
    expect(tools.theaterSessions.value).toHaveLength(1);
    expect(tools.activeTheaterSessionId.value).toBe(tools.theaterSessions.value[0]?.id);
    expect([workspaces.theaterOpen.value, page.theater.cells.theaterView.value]).toEqual([
      true,
      "setup",
    ]);
  });

  it("closes on Escape with one save, and stays closed when the code arrives", async () => {
    const { workspaces, tools } = page.state;
    page.theater.openTheater();
    pressEscape();
    await vi.waitFor(() => {
      expect(batchWrites()).toHaveLength(1);
    });
    expect(workspaces.theaterOpen.value).toBe(false);

    await page.theater.code.load();
    expect(page.theater.code.module.value).not.toBeNull();
    expect([workspaces.theaterOpen.value, tools.theaterSessions.value]).toEqual([false, []]);
  });

  it("closes on Escape through the loaded workspace once the code is there", async () => {
    page.theater.openTheater();
    await page.theater.code.load();
    page.theater.run.theaterAutoRunning.value = true;
    pressEscape();
    await vi.waitFor(() => {
      expect(batchWrites()).toHaveLength(1);
    });
    expect([
      page.state.workspaces.theaterOpen.value,
      page.theater.run.theaterAutoRunning.value,
    ]).toEqual([false, false]);
  });
});
