import { describe, expect, it } from "vitest";
import { formatMessageText, renderMessageHtml } from "./message-html";

describe("formatMessageText", () => {
  it.each([
    ["<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"],
    ["a & b", "a &amp; b"],
    ['Sie sagt "Hallo" leise.', 'Sie sagt <span class="speech-text">"Hallo"</span> leise.'],
    ["vorher\n***\nnachher", "vorher\n<div class='time-skip'></div>\nnachher"],
    ["``a`b``", '<code class="message-inline-code">a`b</code>'],
    ["\\`kein Code`", "\\`kein Code`"],
    [
      '`"x"` und "y"',
      '<code class="message-inline-code">"x"</code> und <span class="speech-text">"y"</span>',
    ],
    ["`<b>`", '<code class="message-inline-code">&lt;b&gt;</code>'],
    ["nur `ein Strich", "nur `ein Strich"],
    ["`x`5", '<code class="message-inline-code">x</code>5'],
    ["ZANTO_INLINE_CODE_0 `x`", 'ZANTO_INLINE_CODE_0 <code class="message-inline-code">x</code>'],
  ])("%j", (text, html) => {
    expect(formatMessageText(text)).toBe(html);
  });
});

describe("renderMessageHtml", () => {
  it("renders nothing for an empty text", () => {
    expect(renderMessageHtml("", { language: "de" })).toBe("");
  });

  it("shows a reply's markup as text in the page", () => {
    const host = document.createElement("div");
    host.innerHTML = renderMessageHtml('<img src=x onerror=alert(1)> "<script>"', {
      language: "de",
    });
    expect(host.querySelector("img, script")).toBeNull();
    expect(host.textContent).toBe('<img src=x onerror=alert(1)> "<script>"');
  });

  it.each([
    [2, "Fortsetzung · 3 Teile"],
    [undefined, "Fortsetzung · 2 Teile"],
  ])("labels the continuation boundary for count %s", (count, label) => {
    const host = document.createElement("div");
    host.innerHTML = renderMessageHtml("Anfang. Weiter.", {
      language: "de",
      continuationOffset: 8,
      continuationCount: count,
      messageIndex: 4,
    });
    const button = host.querySelector("button.continuation-boundary-marker");
    expect(button?.getAttribute("data-continuation-message-index")).toBe("4");
    expect(button?.textContent).toBe(label);
    expect(host.textContent).toBe(`Anfang. ${label}Weiter.`);
  });

  it("places the highlight anchor with an escaped key and clamps the offsets", () => {
    const html = renderMessageHtml("abc", {
      language: "en",
      highlightOffset: 99,
      highlightKey: 'k"1',
      continuationOffset: -5,
      messageIndex: 0,
    });
    expect(html.startsWith('<button type="button"')).toBe(true);
    expect(html.endsWith('data-continuation-highlight-key="k&quot;1"></span>')).toBe(true);
    expect(html).toContain("Continuation · 2 parts");
  });
});
