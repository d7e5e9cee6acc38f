import { signal } from "@preact/signals";
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { OnFirstUse, partOnFirstUse } from "./on-first-use";

const views = { Workspace: () => <p class="workspace">geladen</p> };

afterEach(() => {
  vi.restoreAllMocks();
});

describe("a part loaded on first use", () => {
  it("stays unloaded while closed, answers its opening with the overlay, then shows its view", async () => {
    let arrive: (module: typeof views) => void = () => undefined;
    const importModule = vi.fn(
      () =>
        new Promise<typeof views>((resolve) => {
          arrive = resolve;
        }),
    );
    const part = partOnFirstUse(importModule);
    const open = signal(false);
    const root = document.createElement("div");
    await act(() => {
      render(
        <OnFirstUse part={part} isOpen={() => open.value}>
          {(module) => <module.Workspace />}
        </OnFirstUse>,
        root,
      );
    });
    expect(root.innerHTML).toBe("");
    expect(importModule).not.toHaveBeenCalled();
    await act(() => {
      open.value = true;
    });
    expect(root.querySelector(".modal-overlay[aria-busy='true']")).not.toBeNull();
    await act(async () => {
      arrive(views);
      await part.load();
    });
    expect(root.querySelector(".workspace")?.textContent).toBe("geladen");
    expect(root.querySelector(".modal-overlay")).toBeNull();
    expect(importModule).toHaveBeenCalledTimes(1);
  });

  it("tries a failed load again on the next call", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const importModule = vi
      .fn<() => Promise<typeof views>>()
      .mockRejectedValueOnce(new Error("chunk missing"))
      .mockResolvedValueOnce(views);
    const part = partOnFirstUse(importModule);
    await part.load();
    expect(part.module.value).toBeNull();
    await part.load();
    expect(part.module.value).toBe(views);
    await part.load();
    expect(importModule).toHaveBeenCalledTimes(2);
  });
});
