import { afterEach, describe, expect, it } from "vitest";
import { isGameKeyEvent } from "./game-key-filter";

// The page as the filter sees it: a game shell with a button, the composer's text box, a
// settings field and a tool-bar button outside the shell.
function buildPage() {
  document.body.innerHTML = `
    <div class="composer"><textarea class="chat-input"></textarea></div>
    <div class="settings"><input class="setting-field" /><div contenteditable="true" class="notes"></div></div>
    <button class="toolbar-button">Spiele</button>
    <section class="waiting-game-panel waiting-game-shell"><button class="game-button">↓</button></section>`;
  const find = (selector: string) => document.querySelector(selector)!;
  return {
    document,
    body: document.body,
    root: document.documentElement,
    chatInput: find(".chat-input"),
    settingsInput: find(".setting-field"),
    editable: find(".notes"),
    toolbarButton: find(".toolbar-button"),
    gameButton: find(".game-button"),
    shell: find(".waiting-game-shell"),
  };
}

function keyOn(target: EventTarget, init: KeyboardEventInit = {}): boolean {
  const answers: boolean[] = [];
  target.addEventListener(
    "keydown",
    (event) => {
      answers.push(isGameKeyEvent(event as KeyboardEvent));
    },
    { once: true },
  );
  target.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowUp", bubbles: true, ...init }));
  expect(answers).toHaveLength(1);
  return answers[0]!;
}

afterEach(() => {
  document.body.innerHTML = "";
});

describe("isGameKeyEvent", () => {
  const page = () => buildPage();
  it.each([
    ["the document", "document", {}, true],
    ["the body", "body", {}, true],
    ["the root element", "root", {}, true],
    ["the chat input", "chatInput", {}, true],
    ["a button inside the shell", "gameButton", {}, true],
    ["the shell itself", "shell", {}, true],
    ["a settings input", "settingsInput", {}, false],
    ["an editable area", "editable", {}, false],
    ["a tool-bar button outside the shell", "toolbarButton", {}, false],
    ["the body with Ctrl held", "body", { ctrlKey: true }, false],
    ["the chat input with Alt held", "chatInput", { altKey: true }, false],
    ["the shell with Meta held", "gameButton", { metaKey: true }, false],
    ["the body during a composition", "body", { isComposing: true }, false],
  ] as const)("a key on %s → %s", (_, target, init, expected) => {
    const targets = page();
    expect(keyOn(targets[target], init)).toBe(expected);
  });
});
