import { act } from "preact/test-utils";
import { CHAT_INPUT_SELECTOR } from "../../chat";

// Test fixture: the page's chat input box and a settings field to type keys into.

export function keyTargets() {
  const chatInput = document.createElement("textarea");
  chatInput.className = "chat-input";
  if (!chatInput.matches(CHAT_INPUT_SELECTOR)) throw new Error("the chat input's selector changed");
  const settingsField = document.createElement("input");
  document.body.append(chatInput, settingsField);
  return { chatInput, settingsField };
}

export function press(target: EventTarget, key: string, extra: KeyboardEventInit = {}) {
  const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...extra });
  void act(() => {
    target.dispatchEvent(event);
  });
  return event;
}

export function release(target: EventTarget, key: string) {
  const event = new KeyboardEvent("keyup", { key, bubbles: true, cancelable: true });
  void act(() => {
    target.dispatchEvent(event);
  });
  return event;
}

export const GAME_INPUTS = {
  language: "en",
  aiFinished: false,
  aiActive: false,
  activityLabel: "",
  cancelling: false,
  onMenu: () => undefined,
  onHelp: () => undefined,
  onClose: () => undefined,
};
