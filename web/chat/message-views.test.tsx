import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { MessageText } from "./MessageText";
import { UndoBar } from "./UndoBar";
import { VariantSwitcher } from "./VariantSwitcher";
import { withVariants } from "./test-support/chat-action-harness";

describe("message views", () => {
  const host = document.createElement("div");
  const show = (node: preact.ComponentChild) => {
    void act(() => {
      render(node, host);
    });
  };
  afterEach(() => {
    render(null, host);
  });

  it("shows a reply's markup literally", () => {
    show(<MessageText text="<img src=x onerror=alert(1)>" language="de" />);
    expect(host.querySelector("img")).toBeNull();
    expect(host.textContent).toBe("<img src=x onerror=alert(1)>");
  });

  it("shows the position among the variants and steps both ways", () => {
    const onStep = vi.fn();
    const onDelete = vi.fn();
    const message = withVariants(["a", "b", "c"], 1);
    show(<VariantSwitcher message={message} language="en" onStep={onStep} onDelete={onDelete} />);
    expect(host.querySelector(".variant-position")?.textContent).toBe("2 / 3");
    const buttons = host.querySelectorAll("button");
    buttons.forEach((button) => {
      button.click();
    });
    expect(onStep.mock.calls).toEqual([[-1], [1]]);
    expect(onDelete).toHaveBeenCalledOnce();
    expect(buttons[2]?.getAttribute("aria-label")).toBe("Delete active variant");
  });

  it("has no switcher for a single reply", () => {
    const single = withVariants(["a"], 0);
    show(<VariantSwitcher message={single} language="en" onStep={vi.fn()} onDelete={vi.fn()} />);
    expect(host.innerHTML).toBe("");
  });

  it.each([
    [1, "Nachricht gelöscht."],
    [3, "Nachrichten gelöscht."],
  ])("names %i deleted message(s) in the undo bar", (count, text) => {
    const messages = Array.from({ length: count }, () => withVariants(["x"], 0));
    const onUndo = vi.fn();
    show(
      <UndoBar
        record={{ chatId: "c", index: 0, messages }}
        language="de"
        onUndo={onUndo}
        onDismiss={vi.fn()}
      />,
    );
    expect(host.querySelector("strong")?.textContent).toBe(text);
    host.querySelector("button")?.click();
    expect(onUndo).toHaveBeenCalledOnce();
  });
});
