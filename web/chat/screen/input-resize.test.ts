import { afterEach, describe, expect, it, vi } from "vitest";
import { chatInputHeight, createInputResize, type ResizableInput } from "./input-resize";

describe("chatInputHeight", () => {
  it.each([
    // window, content → height, scroll bar
    [300, 500, 120, true],
    [1000, 500, 260, true],
    [800, 0, 60, false],
    [800, 100, 100, false],
    [800, 256, 256, false],
    [800, 257, 256, true],
    [100, 119, 119, false],
  ])("a window %i px high and content of %i px → %i px", (window, content, height, scrolls) => {
    expect(chatInputHeight(window, content)).toEqual({ heightPx: height, scrolls });
  });
});

describe("createInputResize", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  function fakeInput(contentHeight: number) {
    const heights: string[] = [];
    const style = {
      set height(value: string) {
        heights.push(value);
      },
      get height() {
        return heights.at(-1) ?? "";
      },
      overflowY: "",
    };
    const input = { style, scrollHeight: contentHeight } as unknown as ResizableInput;
    return { input, heights, style };
  }

  it("measures at automatic height and sizes once per frame however often it is asked", () => {
    vi.useFakeTimers();
    const { input, heights, style } = fakeInput(0);
    const resize = createInputResize(
      () => input,
      () => 300,
    );
    resize.scheduleInputResize();
    resize.scheduleInputResize();
    resize.scheduleInputResize();
    expect(heights).toEqual([]);
    vi.advanceTimersToNextFrame();
    expect(heights).toEqual(["auto", "60px"]);
    expect(style.overflowY).toBe("hidden");
  });
});
