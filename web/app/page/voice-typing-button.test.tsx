import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { ChatComposer } from "../../chat";
import {
  createChatScreenFixture,
  type ChatScreenFixture,
} from "../test-support/chat-screen-fixture";

// The chat's voice typing entry points: the composer's microphone button and the minimal
// layout's menu entry, both shown only while the setting is on.

const TITLE = "Open Windows voice typing (Windows + H)";

let fixture: ChatScreenFixture;
let view: Rendered | null = null;
const state = () => fixture.controls.state;
const micButton = () =>
  view?.root.querySelector<HTMLButtonElement>(`button[aria-label="${TITLE}"]`) ?? null;

beforeEach(() => {
  vi.useFakeTimers();
  fixture = createChatScreenFixture();
  state().shell.lang.value = "en";
  fixture.controls.openChat({ id: "c1", title: "Abend", playerId: "default_player" });
});

afterEach(() => {
  view?.unmount();
  view = null;
  fixture.screen.dispose();
  vi.useRealTimers();
});

describe("the composer's microphone button", () => {
  it("appears with the setting and keeps the input's focus on a press", () => {
    view = renderView(<ChatComposer screen={fixture.screen} />);
    expect(micButton()).toBeNull();
    view.update(() => {
      state().layout.showWindowsVoiceTypingButton.value = true;
    });
    const button = micButton();
    expect(button?.title).toBe(TITLE);
    const press = new MouseEvent("mousedown", { bubbles: true, cancelable: true });
    button?.dispatchEvent(press);
    expect(press.defaultPrevented).toBe(true);
    button?.click();
    expect(fixture.calls).toEqual(["voiceTyping"]);
  });

  it.each([
    ["a generation runs", () => fixture.screen.deps.ai.session.isGenerating],
    ["an AI task runs", () => fixture.screen.deps.ai.isAiTaskRunning],
  ])("is disabled while %s", (_name, busy) => {
    state().layout.showWindowsVoiceTypingButton.value = true;
    view = renderView(<ChatComposer screen={fixture.screen} />);
    expect(micButton()?.disabled).toBe(false);
    view.update(() => {
      (busy() as { value: boolean }).value = true;
    });
    expect(micButton()?.disabled).toBe(true);
  });

  it("is disabled without an open chat", () => {
    state().layout.showWindowsVoiceTypingButton.value = true;
    state().chats.activeChatId.value = "";
    view = renderView(<ChatComposer screen={fixture.screen} />);
    expect(micButton()?.disabled).toBe(true);
  });
});

describe("the minimal layout's menu entry", () => {
  function openMenu() {
    state().layout.chatControlLayout.value = "minimal";
    view = renderView(<ChatComposer screen={fixture.screen} />);
    view.update(() => {
      state().layout.openCompactMenu.value = "tools";
    });
  }
  const entry = () =>
    [...(view?.root.querySelectorAll<HTMLButtonElement>("[role=menuitem]") ?? [])].find(
      (item) => item.textContent === "🎙 Windows voice typing",
    );

  it("is there only with the setting, closes the menu and opens voice typing", () => {
    openMenu();
    expect(entry()).toBeUndefined();
    view?.update(() => {
      state().layout.showWindowsVoiceTypingButton.value = true;
    });
    view?.update(() => {
      entry()?.click();
    });
    expect(fixture.calls).toEqual(["voiceTyping"]);
    expect(state().layout.openCompactMenu.value).toBeNull();
  });

  it("is disabled while an AI task runs", () => {
    state().layout.showWindowsVoiceTypingButton.value = true;
    openMenu();
    view?.update(() => {
      (fixture.screen.deps.ai.isAiTaskRunning as { value: boolean }).value = true;
    });
    expect(entry()?.disabled).toBe(true);
  });
});
