import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it } from "vitest";
import { createEscapeOrder } from "../../shell/dialogs";
import { createInterfaceSetters } from "../state";
import { ChatControls } from "./ChatControls";
import { createChatControlsFixture } from "../test-support/chat-controls-fixture";
import { registerToolMenuEscapes } from "./tool-menu-escapes";

const host = document.createElement("div");
afterEach(() => {
  render(null, host);
});

function mount() {
  const fixture = createChatControlsFixture();
  void act(() => {
    render(<ChatControls {...fixture.sources} />, host);
  });
  return fixture;
}

const rerender = (change: () => void) => {
  void act(change);
};
const toolLabels = () =>
  Array.from(host.querySelectorAll(".toolbar .tool-label"), (label) => label.textContent);
const click = (element: Element | null | undefined) => {
  void act(() => {
    (element as HTMLElement).click();
  });
};

describe("the control drawer", () => {
  it("exists only in the classic chat control layout, toggle included", () => {
    const { state } = mount();
    expect(host.querySelector(".chat-control-drawer")).not.toBeNull();
    rerender(() => {
      createInterfaceSetters(state).setChatControlLayout("double");
    });
    expect(host.innerHTML).toBe("");
    rerender(() => {
      state.layout.isChatControlsVisible.value = false;
      createInterfaceSetters(state).setChatControlLayout("classic");
    });
    expect(host.querySelector(".chat-control-drawer")?.classList.contains("closed")).toBe(true);
  });

  it("folds away with its toggle and leaves the accessibility tree while closed", () => {
    const { state } = mount();
    const toggle = host.querySelector(".chat-controls-toggle");
    expect(toggle?.textContent).toBe("▼ Bedienbereich ausblenden");
    expect(toggle?.getAttribute("aria-expanded")).toBe("true");
    click(toggle);
    expect(state.layout.isChatControlsVisible.value).toBe(false);
    expect(toggle?.textContent).toBe("▲ Bedienbereich einblenden");
    const drawer = host.querySelector(".chat-control-drawer") as HTMLElement;
    expect(drawer.getAttribute("aria-hidden")).toBe("true");
    expect(drawer.style.maxHeight).toBe("0px");
  });

  it("shows the input mode hint only outside free chats and while switched on", () => {
    const fixture = mount();
    rerender(() => {
      fixture.openChat({ id: "c1" });
    });
    expect(host.querySelector(".input-mode-hint")?.textContent).toMatch(/^🔒 Strict/);
    rerender(() => {
      fixture.state.layout.playerInputMode.value = "classic";
    });
    expect(host.querySelector(".input-mode-hint")?.textContent).toMatch(/^✍️ Classic/);
    rerender(() => {
      fixture.state.layout.showPlayerInputModeHint.value = false;
    });
    expect(host.querySelector(".input-mode-hint")).toBeNull();
    rerender(() => {
      fixture.state.layout.showPlayerInputModeHint.value = true;
      fixture.openChat({ id: "c2", mode: "free" });
    });
    expect(host.querySelector(".input-mode-hint")).toBeNull();
  });

  it("drops the lore quick bar for a free chat that does not use the lorebook", () => {
    const fixture = mount();
    expect(host.querySelector(".lore-quick-bar")?.getAttribute("aria-label")).toBe(
      "Lore-Schnellwahl",
    );
    rerender(() => {
      fixture.openChat({ id: "free", mode: "free" });
    });
    expect(host.querySelector(".lore-quick-bar")).toBeNull();
    rerender(() => {
      fixture.openChat({
        id: "free",
        mode: "free",
        freeChatSettings: { useLorebook: true },
      });
    });
    expect(host.querySelector(".lore-quick-bar")).not.toBeNull();
  });

  it("shows the exit button in full screen only, pending and disabled while quitting", () => {
    const { state, calls } = mount();
    expect(host.querySelector(".quit-button")).toBeNull();
    rerender(() => {
      state.appearance.isFullscreen.value = true;
    });
    const exit = host.querySelector(".quit-button") as HTMLButtonElement;
    expect([exit.textContent, exit.title]).toEqual(["⏻ Beenden", "ZANTO beenden (Esc)"]);
    click(exit);
    expect(calls).toEqual(["quit"]);
    rerender(() => {
      state.shell.isClosing.value = true;
    });
    expect([exit.textContent, exit.disabled]).toEqual(["Beende …", true]);
  });
});

describe("the tool bar", () => {
  it("switching to categories after focus with More open shows the story tools, More closed", () => {
    const { state } = mount();
    const setters = createInterfaceSetters(state);
    rerender(() => {
      setters.setToolbarLayout("focus");
      state.layout.toolbarMoreOpen.value = true;
    });
    expect(toolLabels()).toHaveLength(10);
    rerender(() => {
      setters.setToolbarLayout("categories");
    });
    expect(state.layout.toolbarMoreOpen.value).toBe(false);
    expect(toolLabels()).toEqual([
      "📁 Szenerie laden",
      "📜 Bisherige Handlung",
      "📖 Szenen-Buch",
      "🎭 KI-Theater",
    ]);
    const tabs = host.querySelectorAll(".toolbar-tab");
    expect(Array.from(tabs, (tab) => tab.getAttribute("aria-pressed"))).toEqual([
      "true",
      "false",
      "false",
    ]);
    click(tabs[2]);
    expect(toolLabels()).toEqual([
      "Spiele",
      "❓ Hilfe & Setup",
      "🎛️ Parameter",
      "⚙️ Einstellungen",
    ]);
  });

  it("in focus without a story-so-far tool shows only the image tool and More", () => {
    const fixture = mount();
    rerender(() => {
      fixture.openChat({ id: "free", mode: "free" });
      createInterfaceSetters(fixture.state).setToolbarLayout("focus");
    });
    expect(toolLabels()).toEqual(["🎨 Bild generieren"]);
    const more = host.querySelector(".toolbar-more");
    expect([more?.textContent, more?.getAttribute("aria-expanded")]).toEqual(["☰ Mehr", "false"]);
    click(more);
    expect(more?.textContent).toBe("✕ Weniger");
  });

  it("labels the icon grid with short labels and keeps the full label as title", () => {
    const { state } = mount();
    rerender(() => {
      createInterfaceSetters(state).setToolbarLayout("icons");
    });
    const help = host.querySelectorAll(".tool-button")[7] as HTMLButtonElement;
    expect([help.textContent, help.title]).toEqual(["❓ Hilfe", "❓ Hilfe & Setup"]);
  });

  it("disables the story-so-far tool without a chat and runs each tool's action", () => {
    const fixture = mount();
    const buttons = () => host.querySelectorAll<HTMLButtonElement>(".tool-button");
    expect(buttons()[1]?.disabled).toBe(true);
    rerender(() => {
      fixture.openChat({ id: "c1" });
    });
    for (const button of buttons()) click(button);
    expect(fixture.calls).toEqual([
      "loadScene",
      "storyline",
      "sceneBook",
      "theater",
      "speech",
      "image",
      "games",
      "help",
      "parameters",
      "settings",
    ]);
  });

  it("Escape closes the More area once; a second Escape leaves the tool bar alone", () => {
    const { state } = mount();
    const escape = createEscapeOrder();
    registerToolMenuEscapes(escape, state.layout);
    state.layout.toolbarMoreOpen.value = true;
    expect(escape.closeTopOverlay()).toBe(true);
    expect(state.layout.toolbarMoreOpen.value).toBe(false);
    expect(escape.closeTopOverlay()).toBe(false);
  });

  it("Escape closes an open compact tool menu before the More area", () => {
    const { state } = mount();
    const escape = createEscapeOrder();
    registerToolMenuEscapes(escape, state.layout);
    state.layout.toolbarMoreOpen.value = true;
    state.layout.openCompactMenu.value = "tools";
    escape.closeTopOverlay();
    expect([state.layout.openCompactMenu.value, state.layout.toolbarMoreOpen.value]).toEqual([
      null,
      true,
    ]);
  });
});
