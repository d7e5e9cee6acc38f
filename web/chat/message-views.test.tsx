import { signal } from "@preact/signals";
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { GrowingMessageText } from "./GrowingMessageText";
import { renderMessageHtml } from "./message-html";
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

  it("grows a streamed reply in place, keeping its finished lines' nodes", () => {
    const text = signal("");
    show(<GrowingMessageText text={text} language="de" />);
    const body = () => host.querySelector(".message-text");
    // The blocks of finished lines and the open end, one after the other, are the reply's HTML.
    const shown = () => Array.from(body()?.children ?? [], (block) => block.innerHTML).join("");
    const html = (source: string) => renderMessageHtml(source, { language: "de" });
    const stream = ['"Komm', ' mit."\n', "Sie `geht", "`.\n<img src=x onerror=alert(1)>"];
    for (const piece of stream) {
      void act(() => {
        text.value += piece;
      });
      expect(shown()).toBe(html(text.value));
    }
    const speech = body()?.querySelector(".speech-text");
    const openText = body()?.lastElementChild?.lastChild;
    void act(() => {
      text.value += " und weiter & mehr";
    });
    expect(shown()).toBe(html(text.value));
    expect(body()?.querySelector(".speech-text")).toBe(speech);
    // Text added to the open end goes into the node it already shows.
    expect(body()?.lastElementChild?.lastChild).toBe(openText);
    expect(host.querySelector("img")).toBeNull();
    void act(() => {
      text.value = "Eine neue Antwort";
    });
    expect(shown()).toBe("Eine neue Antwort");
    expect(body()?.children).toHaveLength(1);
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
