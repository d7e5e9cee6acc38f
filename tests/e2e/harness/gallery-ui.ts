import { placeWindow, waitFor, type AppHome, type RunningApp } from "./zanto-app";

// What the gallery does in the window as a user would: clicks buttons by selector or by the
// text they show, waits for a window to open or go, presses keys, resizes the window and
// switches the theme and the interface size through the settings dialog.

export type Theme = "dark" | "light";
export type Density = "compact" | "standard" | "large";

// A limit only to stop a hang: a busy machine may take seconds to draw a large window.
const OPEN_LIMIT_MS = 120_000;

/** The first shown element of `selector` whose text (or title) contains `text`, as a page expression. */
const shownWithText = (selector: string, text: string) =>
  `[...document.querySelectorAll(${JSON.stringify(selector)})].find((e) => e.getClientRects().length > 0 &&
    ((e.textContent ?? "") + " " + (e.getAttribute("title") ?? "")).includes(${JSON.stringify(text)}))`;

export class GalleryUi {
  constructor(
    readonly app: RunningApp,
    readonly home: AppHome,
  ) {}

  has(selector: string): Promise<boolean> {
    return this.app.evaluate<boolean>(
      `[...document.querySelectorAll(${JSON.stringify(selector)})].some((e) => e.getClientRects().length > 0)`,
    );
  }

  async waitShown(selector: string): Promise<void> {
    await waitFor(() => this.has(selector), OPEN_LIMIT_MS).catch(() => {
      throw new Error(`${selector} did not open`);
    });
  }

  async waitGone(selector: string): Promise<void> {
    await waitFor(async () => !(await this.has(selector)), OPEN_LIMIT_MS).catch(() => {
      throw new Error(`${selector} did not close`);
    });
  }

  /** Waits until the page expression `condition` holds. */
  async until(condition: string): Promise<void> {
    await waitFor(() => this.app.evaluate<boolean>(condition), OPEN_LIMIT_MS).catch(() => {
      throw new Error(`${condition} did not come to hold`);
    });
  }

  /** Clicks the first shown element of `selector`, once there is one. */
  async click(selector: string): Promise<void> {
    await this.waitShown(selector);
    await this.app.evaluate(
      `[...document.querySelectorAll(${JSON.stringify(selector)})].find((e) => e.getClientRects().length > 0).click()`,
    );
  }

  /** Clicks the first shown `selector` whose text or title contains `text`, once there is one. */
  async clickText(selector: string, text: string): Promise<void> {
    await waitFor(
      () => this.app.evaluate<boolean>(`${shownWithText(selector, text)} !== undefined`),
      OPEN_LIMIT_MS,
    ).catch(() => {
      throw new Error(`no ${selector} showing "${text}"`);
    });
    await this.app.evaluate(`${shownWithText(selector, text)}.click()`);
  }

  /**
   * Clicks a tool by its title, which every design keeps: on the tool bar, or in the compact
   * layouts inside one of the composer's menus, which are opened in turn until one holds it.
   */
  async tool(title: string): Promise<void> {
    const onToolbar = `button.tool-button[title=${JSON.stringify(title)}]`;
    if (await this.has(onToolbar)) {
      await this.click(onToolbar);
      return;
    }
    const inMenu = `.compact-tool-popover button[title=${JSON.stringify(title)}]`;
    const menus = await this.app.evaluate<number>(
      "document.querySelectorAll('.compact-menu-button').length",
    );
    for (let menu = 1; menu <= menus; menu += 1) {
      const button = `.compact-menu:nth-child(${menu}) .compact-menu-button`;
      await this.click(button);
      if (await this.has(inMenu)) {
        await this.click(inMenu);
        return;
      }
      await this.click(button);
    }
    throw new Error(`no tool "${title}" on the tool bar or in the composer's menus`);
  }

  /** Puts `value` into the field `selector` as typing would. */
  async fill(selector: string, value: string): Promise<void> {
    await this.waitShown(selector);
    await this.app.evaluate(`(() => {
      const field = document.querySelector(${JSON.stringify(selector)});
      field.value = ${JSON.stringify(value)};
      field.dispatchEvent(new Event("input", { bubbles: true }));
    })()`);
  }

  /** Presses Escape in the page, as the keyboard would. */
  async escape(): Promise<void> {
    for (const type of ["keyDown", "keyUp"] as const) {
      await this.app.page.Input.dispatchKeyEvent({
        type,
        key: "Escape",
        code: "Escape",
        windowsVirtualKeyCode: 27,
      });
    }
  }

  /** Waits until the page has drawn two frames: what it shows now is on the screen. */
  async settle(): Promise<void> {
    await this.app.evaluate(
      "new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))",
    );
  }

  /** Sizes the window as a user dragging its frame would; waits until the page has that size. */
  async resize(width: number, height: number): Promise<void> {
    await placeWindow(this.home, 0, 0, width, height);
    await waitFor(
      () => this.app.evaluate<boolean>(`innerWidth === ${width} && innerHeight === ${height}`),
      OPEN_LIMIT_MS,
    );
  }

  /** The window's page as a PNG, base64. */
  async screenshot(): Promise<string> {
    const { data } = await this.app.page.Page.captureScreenshot({
      format: "png",
    });
    return data;
  }

  /** Chooses the theme and the interface size in the settings' appearance section. */
  async setAppearance(theme: Theme, density: Density): Promise<void> {
    await this.tool("⚙️ Settings");
    await this.waitShown(".settings-modal");
    const light = await this.app.evaluate<boolean>(
      "document.querySelector('.app-container').classList.contains('light-theme')",
    );
    if (light !== (theme === "light")) {
      await this.click("#settings-section-appearance .settings-btn");
    }
    await this.app.evaluate(`(() => {
      const select = document.querySelector("#setting_ui_scale");
      select.value = ${JSON.stringify(density)};
      select.dispatchEvent(new Event("change", { bubbles: true }));
    })()`);
    await waitFor(
      () =>
        this.app.evaluate<boolean>(
          `document.documentElement.dataset.zantoDensity === ${JSON.stringify(density)}`,
        ),
      OPEN_LIMIT_MS,
    );
    await this.click(".settings-modal .dialog-save-close");
    await this.waitGone(".settings-modal");
  }
}
