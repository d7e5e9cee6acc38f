import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { createEscapeOrder } from "../../shell/dialogs";
import { SettingsDialog } from "./SettingsDialog";
import { createSettingsFixture } from "./settings-fixture";

const host = document.createElement("div");
document.body.append(host);
afterEach(() => {
  render(null, host);
});

function openDialog() {
  const fixture = createSettingsFixture({
    afterRender: (task) => {
      task();
    },
  });
  void act(() => {
    render(<SettingsDialog {...fixture.sources} />, host);
  });
  void act(() => {
    fixture.sources.dialog.openSettings();
  });
  return fixture;
}

function query(selector: string): HTMLElement {
  const element = host.querySelector<HTMLElement>(selector);
  if (!element) throw new Error(`missing ${selector}`);
  return element;
}

function change(selector: string, value: string | boolean, event = "change") {
  const input = query(selector) as HTMLInputElement | HTMLSelectElement;
  void act(() => {
    if (typeof value === "boolean") (input as HTMLInputElement).checked = value;
    else input.value = value;
    input.dispatchEvent(new Event(event, { bubbles: true }));
  });
}

const click = (selector: string) => {
  void act(() => {
    query(selector).click();
  });
};

describe("opening and closing", () => {
  it("opens at the data-protection section with the body at the top", () => {
    const fixture = createSettingsFixture({
      afterRender: (task) => {
        task();
      },
    });
    void act(() => {
      render(<SettingsDialog {...fixture.sources} />, host);
    });
    const { dialog } = fixture.sources;
    dialog.activeSettingsSectionId.value = "settings-section-toolbar";
    void act(() => {
      dialog.openSettings();
    });
    const body = query(".settings-modal-body");
    expect(dialog.settingsBody.current).toBe(body);
    expect(body.scrollTop).toBe(0);
    expect(query(".settings-section-button.active").getAttribute("aria-current")).toBe("location");
    expect(query(".settings-section-button.active").textContent).toBe("🔐 Datenschutz");
    expect(fixture.calls).toEqual(["loadWindowsUnlockStatus"]);
    expect(query('[role="dialog"]').getAttribute("aria-labelledby")).toBe("settings_title");
  });

  it("lights a section button at once, even where the body cannot scroll", () => {
    const { sources } = openDialog();
    click(".settings-section-button:last-child");
    expect(sources.dialog.activeSettingsSectionId.value).toBe("settings-section-appearance");
    expect(query(".settings-section-button.active").textContent).toBe("🎨 Darstellung");
  });

  it("saves once when Escape closes it, like the save-and-close button", () => {
    const fixture = openDialog();
    const escape = createEscapeOrder();
    fixture.sources.dialog.registerEscape(escape);
    void act(() => {
      expect(escape.closeTopOverlay()).toBe(true);
    });
    expect(fixture.state.workspaces.settingsOpen.value).toBe(false);
    expect(host.innerHTML).toBe("");
    void act(() => {
      expect(escape.closeTopOverlay()).toBe(false);
    });
    expect(fixture.calls.filter((call) => call === "commitAndSave")).toHaveLength(1);
  });

  it("closes through the save-and-close button and opens help at its section", () => {
    const fixture = openDialog();
    click(".context-help-button");
    click(".dialog-save-close");
    expect(fixture.calls).toEqual(["loadWindowsUnlockStatus", "help:section-7", "commitAndSave"]);
  });
});

describe("controls", () => {
  it.each([
    ["#spellcheck_enabled", false, (f: Fixture) => f.state.layout.spellcheckEnabled.value, false],
    [
      "#response_display_mode",
      "complete",
      (f: Fixture) => f.state.layout.responseDisplayMode.value,
      "complete",
    ],
    ["#setting_ui_scale", "large", (f: Fixture) => f.state.appearance.uiScaleMode.value, "large"],
    [
      "#setting_font",
      "Georgia, serif",
      (f: Fixture) => f.state.appearance.chatFont.value,
      "Georgia, serif",
    ],
    [
      "#storyline_enabled",
      false,
      (f: Fixture) => f.state.story.storylineSettings.value.enabled,
      false,
    ],
    [
      "#storyline_interval",
      "30",
      (f: Fixture) => f.state.story.storylineSettings.value.updateEveryMessages,
      30,
    ],
    [
      "#storyline_detail",
      "detailed",
      (f: Fixture) => f.state.story.storylineSettings.value.detailLevel,
      "detailed",
    ],
    [
      "#storyline_verification",
      false,
      (f: Fixture) => f.state.story.storylineSettings.value.verificationEnabled,
      false,
    ],
    [
      'input[name="chat_control_layout"][value="single"]',
      true,
      (f: Fixture) => f.state.layout.chatControlLayout.value,
      "single",
    ],
    [
      'input[name="toolbar_layout"][value="icons"]',
      true,
      (f: Fixture) => f.state.layout.toolbarLayout.value,
      "icons",
    ],
  ])("%s set to %j changes its cell", (selector, value, read, expected) => {
    const fixture = openDialog();
    change(selector, value);
    expect(read(fixture)).toBe(expected);
  });

  it("takes the accent while the colour is being picked", () => {
    const fixture = openDialog();
    change("#setting_accent", "#22c55e", "input");
    expect(fixture.state.appearance.accentColor.value).toBe("#22c55e");
    expect(query(".accent-value").textContent).toBe("#22c55e");
  });

  it("applies a chosen language and re-renders the dialog in it", async () => {
    const fixture = openDialog();
    change("#setting_language", "en");
    expect(fixture.calls).toContain("applyLanguage:en");
    await vi.waitFor(() => {
      expect(query("#settings_title").textContent).toBe("⚙️ Settings");
    });
    expect(query(".settings-section-nav").getAttribute("aria-label")).toBe(
      "Jump directly to a settings section",
    );
  });

  it("shows a language that loads later once its texts have arrived", async () => {
    const fixture = openDialog();
    change("#setting_language", "pl");
    await vi.waitFor(() => {
      expect(query('label[for="setting_language"]').textContent).toBe("Język (Language)");
    });
    expect(fixture.state.shell.lang.value).toBe("pl");
    expect(query("#settings_title").textContent).toBe("⚙️ Ustawienia aplikacji");
    expect((query("#setting_language") as HTMLSelectElement).value).toBe("pl");
  });

  it("switches theme and full screen with buttons that name the other mode", async () => {
    const fixture = openDialog();
    const [themeButton] = host.querySelectorAll<HTMLButtonElement>(
      "#settings-section-appearance button",
    );
    expect(themeButton?.textContent).toBe("☀️ Zum hellen Modus wechseln");
    click("#settings-section-appearance button");
    expect(fixture.state.appearance.isLightMode.value).toBe(true);
    expect(themeButton?.textContent).toBe("🌙 Zum dunklen Modus wechseln");

    const windowButton = query('button[title="Alt + Enter"]') as HTMLButtonElement;
    expect(windowButton.textContent).toBe("🖵 Zum Vollbild wechseln");
    await act(async () => {
      windowButton.click();
      await Promise.resolve();
    });
    expect(fixture.state.appearance.isFullscreen.value).toBe(true);
    expect(windowButton.textContent).toBe("🗗 Zum Fenstermodus wechseln");
  });

  it("with a compact chat control layout the tool bar designs cannot be chosen", () => {
    const fixture = openDialog();
    fixture.state.layout.openCompactMenu.value = "more";
    change('input[name="chat_control_layout"][value="minimal"]', true);
    expect(fixture.state.layout.openCompactMenu.value).toBeNull();
    const designs = query(".toolbar-design-group") as HTMLFieldSetElement;
    expect(designs.disabled).toBe(true);
    expect(designs.classList.contains("dimmed")).toBe(true);
    expect(designs.textContent).toContain(
      "Das Werkzeugleisten-Design unten gilt nur für das klassische Bedienlayout.",
    );
  });

  it("with the story so far off, interval, detail and verification are locked", () => {
    openDialog();
    change("#storyline_enabled", false);
    for (const id of ["#storyline_interval", "#storyline_detail", "#storyline_verification"]) {
      expect((query(id) as HTMLInputElement).disabled).toBe(true);
    }
    expect(query(".storyline-settings-grid").classList.contains("dimmed")).toBe(true);
  });

  it("names the KoboldCpp and model locations, with the full path as tooltip", () => {
    const fixture = openDialog();
    const paths = () => Array.from(host.querySelectorAll(".settings-path"), (p) => p.textContent);
    expect(paths()).toEqual(["Noch nicht eingerichtet", "Noch nicht eingerichtet"]);
    void act(() => {
      fixture.state.ai.koboldCppPath.value = "/opt/kobold/koboldcpp";
    });
    expect(query(".settings-path").getAttribute("title")).toBe("/opt/kobold/koboldcpp");
    const [pickExe, pickFolder] = host.querySelectorAll<HTMLButtonElement>(
      ".settings-location-card button",
    );
    expect([pickExe?.textContent, pickFolder?.textContent]).toEqual([
      "KoboldCpp-Pfad ändern",
      "Modell-Verzeichnis auswählen",
    ]);
  });
});

type Fixture = ReturnType<typeof createSettingsFixture>;
