import { afterEach, describe, expect, it } from "vitest";
import { createTextRepair, isTextRepairExempt, repairNodeText } from "./text-repair-watcher";

const BROKEN = "FranÃ§ais";
const REPAIRED = "Français";

/** Lets the mutation observer deliver what it has seen. */
const observerDelivery = () => new Promise((resolve) => setTimeout(resolve, 0));

function page(html: string): HTMLElement {
  document.body.innerHTML = `<div class="app-container">${html}</div>`;
  const root = document.querySelector<HTMLElement>(".app-container");
  if (!root) throw new Error("no root");
  return root;
}

describe("repairNodeText", () => {
  it("repairs text and the three descriptive attributes, nothing else", () => {
    const root = page(
      `<button title="${BROKEN}" aria-label="${BROKEN}" data-x="${BROKEN}">${BROKEN}</button>` +
        `<input placeholder="${BROKEN}" value="${BROKEN}">`,
    );
    repairNodeText(root);
    const button = root.querySelector("button");
    expect(button?.textContent).toBe(REPAIRED);
    expect(button?.getAttribute("title")).toBe(REPAIRED);
    expect(button?.getAttribute("aria-label")).toBe(REPAIRED);
    expect(button?.getAttribute("data-x")).toBe(BROKEN);
    const input = root.querySelector("input");
    expect(input?.getAttribute("placeholder")).toBe(REPAIRED);
    expect(input?.value).toBe(BROKEN);
  });

  it.each([
    ['<div class="message" title="T">X</div>', "a chat message"],
    ['<div class="edit-box"><span title="T">X</span></div>', "an edit box"],
    ['<div class="proofread-columns"><p title="T">X</p></div>', "the proofreading columns"],
    ['<div class="generation-live-text" title="T">X</div>', "the live generation text"],
    ['<textarea title="T">X</textarea>', "a text area"],
    ['<div contenteditable="true" title="T"><b>X</b></div>', "an editable region"],
  ])("leaves the text of %s alone but repairs its title (%s)", (html) => {
    const root = page(html.replaceAll("X", BROKEN).replaceAll('"T"', `"${BROKEN}"`));
    repairNodeText(root);
    expect(root.textContent).toBe(BROKEN);
    expect(root.querySelector("[title]")?.getAttribute("title")).toBe(REPAIRED);
  });

  it("treats contenteditable other than true as ordinary text", () => {
    const root = page(`<div contenteditable="false">${BROKEN}</div>`);
    repairNodeText(root);
    expect(root.textContent).toBe(REPAIRED);
  });
});

describe("isTextRepairExempt", () => {
  it("judges a text node by its parent element", () => {
    const root = page(`<div class="message"><span>a</span></div><p>b</p>`);
    const [inMessage, outside] = [root.querySelector("span"), root.querySelector("p")];
    expect(isTextRepairExempt(inMessage?.firstChild as Node)).toBe(true);
    expect(isTextRepairExempt(outside?.firstChild as Node)).toBe(false);
    expect(isTextRepairExempt(document.createTextNode("loose"))).toBe(false);
  });
});

describe("createTextRepair", () => {
  const repair = createTextRepair();
  afterEach(() => {
    repair.disconnect();
  });

  it("repairs the root at once and then every change as it happens", async () => {
    const root = page(`<p>${BROKEN}</p><div class="message"></div>`);
    repair.installTextRepair(document);
    expect(root.querySelector("p")?.textContent).toBe(REPAIRED);

    const added = document.createElement("span");
    added.textContent = BROKEN;
    root.append(added);
    const text = root.querySelector("p")?.firstChild as Text;
    text.data = `ðŸŸ¢ ${BROKEN}`;
    root.querySelector("p")?.setAttribute("title", BROKEN);
    const message = root.querySelector(".message");
    if (message) message.textContent = BROKEN;
    await observerDelivery();

    expect(added.textContent).toBe(REPAIRED);
    expect(text.data).toBe(`🟢 ${REPAIRED}`);
    expect(root.querySelector("p")?.getAttribute("title")).toBe(REPAIRED);
    expect(message?.textContent).toBe(BROKEN);
  });

  it("does nothing without the page's root element, and stops when disconnected", async () => {
    document.body.innerHTML = `<p>${BROKEN}</p>`;
    repair.installTextRepair(document);
    expect(document.querySelector("p")?.textContent).toBe(BROKEN);

    const root = page("");
    repair.installTextRepair(document);
    repair.disconnect();
    root.append(BROKEN);
    await observerDelivery();
    expect(root.textContent).toBe(BROKEN);
  });
});
