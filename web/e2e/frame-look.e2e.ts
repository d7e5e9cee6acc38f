import { afterAll, beforeAll, describe, expect, inject, it } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser } from "./browser";
import type {} from "./harness/harness-api";
import { inHarness, openHarness, screenshot } from "./harness-page";
import { servePage, type PageServer } from "./page-server";

let browser: Browser;
let server: PageServer;

beforeAll(async () => {
  [browser, server] = await Promise.all([launchBrowser(), servePage(inject("harnessFolder"))]);
});

afterAll(async () => {
  await Promise.all([browser.close(), server.close()]);
});

describe("screenshots", () => {
  it("draws the frame in every density, both themes and two window widths", async () => {
    for (const width of [900, 1600]) {
      const page = await openHarness(browser, server.url, { width });
      for (const theme of ["dark", "light"]) {
        for (const density of ["compact", "standard", "large"]) {
          await inHarness(
            page,
            `h.state.appearance.isLightMode.value = ${theme === "light"}; h.state.appearance.uiScaleMode.value = "${density}";`,
          );
          await screenshot(page, `frame-${width}-${theme}-${density}`);
          expect(await page.evaluate(() => document.documentElement.dataset.zantoDensity)).toBe(
            density,
          );
        }
      }
      await page.close();
    }
  });
});

describe("tool bar designs and chat control layouts", () => {
  it.each(["classic", "grouped", "categories", "focus", "icons", "composer"])(
    "draws the %s design",
    async (design) => {
      const page = await openHarness(browser, server.url, { width: 1600 });
      await inHarness(
        page,
        `h.settings.sources.actions.setToolbarLayout("${design}"); h.state.layout.toolbarMoreOpen.value = ${design === "focus"};`,
      );
      expect(await page.getAttribute(".toolbar", "class")).toContain(`toolbar-${design}`);
      await screenshot(page, `toolbar-design-${design}`);
      await page.close();
    },
  );

  it.each(["classic", "single", "double", "minimal"])("draws the %s layout", async (layout) => {
    const page = await openHarness(browser, server.url, { width: 1600 });
    await inHarness(page, `h.settings.sources.actions.setChatControlLayout("${layout}");`);
    expect(await page.locator(".chat-control-drawer").count()).toBe(layout === "classic" ? 1 : 0);
    expect(await page.locator(".chat-controls-toggle").count()).toBe(layout === "classic" ? 1 : 0);
    await screenshot(page, `chat-control-layout-${layout}`);
    await page.close();
  });
});

describe("computed styles", () => {
  it("stacks the overlays in one order, an app dialog over settings and protection over both", async () => {
    const page = await openHarness(browser, server.url);
    const zIndexes = await page.evaluate(() => {
      const layers = [
        "security-dialog-overlay",
        "app-dialog-overlay",
        "busy-overlay",
        "modal-overlay top-modal",
        "modal-overlay nested-modal proofreader-overlay",
        "modal-overlay nested-modal",
        "lorebook-overlay",
        "modal-overlay",
        "parameter-tooltip",
        "compact-tool-popover",
        "profile-hover-preview",
        "zanto-select-options",
        "zanto-select",
        "selection-menu-backdrop",
      ];
      const container = document.querySelector(".app-container")!;
      return layers.map((classes) => {
        const element = document.createElement("div");
        element.className = classes;
        container.append(element);
        const z = getComputedStyle(element).zIndex;
        element.remove();
        return [classes, Number(z)] as const;
      });
    });
    expect(zIndexes).toEqual([
      ["security-dialog-overlay", 22000],
      ["app-dialog-overlay", 20000],
      ["busy-overlay", 19000],
      ["modal-overlay top-modal", 9999],
      ["modal-overlay nested-modal proofreader-overlay", 1200],
      ["modal-overlay nested-modal", 1100],
      ["lorebook-overlay", 1050],
      ["modal-overlay", 1000],
      ["parameter-tooltip", 80],
      ["compact-tool-popover", 60],
      ["profile-hover-preview", 33],
      ["zanto-select-options", 32],
      ["zanto-select", 31],
      ["selection-menu-backdrop", 30],
    ]);

    const topmostAtCentre = () =>
      page.evaluate(() => {
        const hit = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
        return ["security-dialog-overlay", "app-dialog-overlay", "modal-overlay"].find((layer) =>
          hit?.closest(`.${layer}`),
        );
      });
    await page.click(".tool-button:has-text('Einstellungen')");
    expect(await topmostAtCentre()).toBe("modal-overlay");
    await inHarness(page, `void h.dialogs.showMessage("Über den Einstellungen");`);
    expect(await topmostAtCentre()).toBe("app-dialog-overlay");
    await page.evaluate(() => {
      const protection = document.createElement("div");
      protection.className = "security-dialog-overlay";
      protection.innerHTML = '<div class="modal-content security-dialog">🔐</div>';
      document.querySelector(".app-container")!.append(protection);
    });
    expect(await topmostAtCentre()).toBe("security-dialog-overlay");
    await screenshot(page, "overlays-protection-over-dialog-over-settings");
    await page.close();
  });

  it.each([
    [1600, "compact", 240, 240],
    [1600, "standard", 320, 320],
    [1600, "large", 352, 352],
    [1100, "compact", 220, 220],
    [1100, "standard", 280, 250],
    [1100, "large", 290, 290],
    [950, "standard", 250, 240],
    [2400, "standard", 340, 340],
  ])(
    "at %i px in %s density the side panels are %i and %i px wide",
    async (width, density, left, right) => {
      const page = await openHarness(browser, server.url, { width, messages: 20 });
      await inHarness(page, `h.state.appearance.uiScaleMode.value = "${density}";`);
      const widths = await page.evaluate(() => [
        document.getElementById("profile-sidebar")!.getBoundingClientRect().width,
        document.getElementById("scene-image-sidebar")!.getBoundingClientRect().width,
      ]);
      expect(widths).toEqual([left, right]);
      await page.close();
    },
  );

  it("keeps the frame at 900 px in a narrower window without scrolling the page", async () => {
    const page = await openHarness(browser, server.url, { width: 760, messages: 20 });
    const frame = await page.evaluate(() => ({
      width: document.querySelector(".app-container")!.getBoundingClientRect().width,
      bodyOverflow: getComputedStyle(document.body).overflow,
      scrollbars: document.documentElement.clientWidth === innerWidth,
    }));
    expect(frame).toEqual({ width: 900, bodyOverflow: "hidden", scrollbars: true });
    await page.close();
  });

  it("sizes the root font by density", async () => {
    const page = await openHarness(browser, server.url, { messages: 20 });
    const sizes: string[] = [];
    for (const density of ["compact", "standard", "large"]) {
      await inHarness(page, `h.state.appearance.uiScaleMode.value = "${density}";`);
      sizes.push(await page.evaluate(() => getComputedStyle(document.documentElement).fontSize));
    }
    expect(sizes).toEqual(["14px", "16px", "18px"]);
    await page.close();
  });

  it("mixes the accent shades as the engine's own colour mixing would", async () => {
    const page = await openHarness(browser, server.url, { messages: 20 });
    await inHarness(
      page,
      `h.state.appearance.accentColor.value = "#22c55e"; h.state.appearance.isLightMode.value = true;`,
    );
    const pairs = await page.evaluate(() => {
      const container = document.querySelector<HTMLElement>(".app-container")!;
      const probe = document.createElement("div");
      container.append(probe);
      const colour = (value: string) => {
        probe.style.color = value;
        return getComputedStyle(probe).color;
      };
      const result = [
        [colour("var(--accent-readable)"), colour("color-mix(in srgb, #22c55e 35%, #0f172a)")],
        [colour("var(--accent-tint-main-10)"), colour("color-mix(in srgb, #22c55e 10%, #e9eef3)")],
        [colour("var(--accent-border-50)"), colour("color-mix(in srgb, #22c55e 50%, #b7c3cf)")],
        [colour("var(--accent-glow-20)"), colour("color-mix(in srgb, #22c55e 20%, transparent)")],
      ];
      probe.remove();
      return result;
    });
    for (const [computed, mixed] of pairs) {
      expect(rgbDistance(computed!, mixed!)).toBeLessThanOrEqual(1);
    }
    await page.close();
  });
});

describe("motion", () => {
  it("slides the drawer over 0.34 s, and not at all when reduced motion is preferred", async () => {
    for (const reducedMotion of [false, true]) {
      const page = await openHarness(browser, server.url, { messages: 20, reducedMotion });
      const drawerMotion = () =>
        page.evaluate(() => {
          const drawer = document.querySelector(".chat-control-drawer")!;
          const content = document.querySelector(".chat-control-drawer-content")!;
          return [
            getComputedStyle(drawer).transitionDuration,
            getComputedStyle(content).transitionDuration,
          ];
        });
      expect(await drawerMotion()).toEqual(
        reducedMotion ? ["0s", "0s"] : ["0.34s, 0.2s, 0s", "0.34s"],
      );
      // The page's motion is held still while the drawer closes, so "on its way out" does not
      // depend on how soon this test gets to look on a busy machine.
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Animation.enable");
      await cdp.send("Animation.setPlaybackRate", { playbackRate: 0 });
      await page.click(".chat-controls-toggle");
      const closedAt = await page.evaluate(() => {
        const drawer = document.querySelector(".chat-control-drawer")!;
        return [getComputedStyle(drawer).visibility, drawer.getBoundingClientRect().height];
      });
      // Without motion the drawer is gone at once; with it, it is still on its way out.
      if (reducedMotion) expect(closedAt).toEqual(["hidden", 0]);
      else expect(closedAt[0]).toBe("visible");
      await cdp.send("Animation.setPlaybackRate", { playbackRate: 1 });
      await page.locator(".chat-control-drawer").waitFor({ state: "hidden" });
      await page.click(".chat-controls-toggle");
      // Opened, the drawer has no height limit left and grows with its content.
      await page.waitForFunction(
        () =>
          document.querySelector<HTMLElement>(".chat-control-drawer")?.style.maxHeight === "none",
      );
      await page.close();
    }
  });

  it("pulses the start button's ring along ease-in-out, one colour level per step", async () => {
    const page = await openHarness(browser, server.url, { messages: 20 });
    // The ring's opacity at every millisecond of one pulse, read from its paused animation on a
    // button that asks for action, as the start button of a stopped server does.
    const pulse = await page.evaluate(() => {
      const button = document.createElement("button");
      button.className = "btn-icon needs-action";
      document.body.append(button);
      const animation = document
        .getAnimations()
        .find(
          (candidate) =>
            candidate.effect instanceof KeyframeEffect &&
            candidate.effect.target === button &&
            candidate.effect.pseudoElement === "::after",
        )!;
      animation.pause();
      const timing = animation.effect!.getComputedTiming();
      const opacities: number[] = [];
      for (let time = 0; time <= 2000; time++) {
        animation.currentTime = time;
        opacities.push(Number(getComputedStyle(button, "::after").opacity));
      }
      return { name: (animation as CSSAnimation).animationName, timing, opacities };
    });
    expect(pulse.name).toBe("pulse-attention");
    expect(pulse.timing).toMatchObject({ duration: 2000, iterations: Infinity });
    const step = 1 / 26;
    pulse.opacities.forEach((opacity, time) => {
      const half = time <= 1000 ? time / 1000 : (2000 - time) / 1000;
      expect(Math.abs(opacity - easeInOut(half))).toBeLessThanOrEqual(step / 2 + 0.002);
    });
    const changes = pulse.opacities.slice(1).flatMap((opacity, time) => {
      const change = Math.abs(opacity - pulse.opacities[time]!);
      return change === 0 ? [] : [change];
    });
    // Up in 26 steps and down in 26: each moves the 10 % ring by at most one colour level.
    expect(changes).toHaveLength(52);
    for (const change of changes) expect(change).toBeCloseTo(step, 2);
    await page.close();
  });

  it("sweeps the progress bar in 28 jumps of its transform alone", async () => {
    const page = await openHarness(browser, server.url, { messages: 20 });
    // The bar's transform at every millisecond of one pass, read from its paused animation.
    const sweep = await page.evaluate(() => {
      const bar = document.createElement("div");
      bar.className = "progress-sweep";
      document.body.append(bar);
      const animation = bar.getAnimations()[0]!;
      animation.pause();
      const keyframes = (animation.effect as KeyframeEffect).getKeyframes();
      const transforms: string[] = [];
      for (let time = 0; time < 1400; time++) {
        animation.currentTime = time;
        transforms.push(getComputedStyle(bar).transform);
      }
      return {
        timing: animation.effect!.getComputedTiming(),
        animated: [...new Set(keyframes.flatMap((frame) => Object.keys(frame)))],
        transforms,
      };
    });
    expect(sweep.timing).toMatchObject({ duration: 1400, iterations: Infinity });
    expect(
      sweep.animated.filter(
        (key) => !["offset", "easing", "composite", "computedOffset"].includes(key),
      ),
    ).toEqual(["transform"]);
    const jumps = sweep.transforms.filter(
      (transform, time) => time > 0 && transform !== sweep.transforms[time - 1],
    );
    expect(new Set(sweep.transforms).size).toBe(28);
    expect(jumps).toHaveLength(27);
    await page.close();
  });

  it("stops the page's animations under reduced motion", async () => {
    const animated = [
      "storyline-spinner",
      "progress-sweep",
      "continuation-highlight",
      "theater-pop-in",
      "theater-pop-in-quick",
    ];
    for (const reducedMotion of [false, true]) {
      const page = await openHarness(browser, server.url, { messages: 20, reducedMotion });
      const names = await page.evaluate((classes) => {
        return classes.map((name) => {
          const element = document.createElement("div");
          element.className = name;
          document.body.append(element);
          const animation = getComputedStyle(element).animationName;
          element.remove();
          return animation;
        });
      }, animated);
      expect(names).toEqual(
        reducedMotion
          ? ["none", "none", "none", "none", "none"]
          : ["storyline-pulse", "progress-sweep", "continuation-flash", "pop-in", "pop-in"],
      );
      await page.close();
    }
  });
});

/** The largest channel difference in 0–255 steps; the engine writes mixes as color(srgb …). */
function rgbDistance(a: string, b: string): number {
  const channels = (text: string) => {
    const numbers = (text.match(/[\d.]+/g) ?? []).map(Number);
    const scale = text.startsWith("color(srgb") ? 255 : 1;
    return numbers.slice(0, 3).map((value) => value * scale);
  };
  const [x, y] = [channels(a), channels(b)];
  return Math.max(...x.map((value, index) => Math.abs(value - (y[index] ?? Number.NaN))));
}

/** CSS's ease-in-out, cubic-bezier(0.42, 0, 0.58, 1), at `progress` from 0 to 1. */
function easeInOut(progress: number): number {
  const bezier = (t: number, p1: number, p2: number) =>
    3 * (1 - t) ** 2 * t * p1 + 3 * (1 - t) * t ** 2 * p2 + t ** 3;
  let [low, high] = [0, 1];
  for (let round = 0; round < 40; round++) {
    const middle = (low + high) / 2;
    if (bezier(middle, 0.42, 0.58) < progress) low = middle;
    else high = middle;
  }
  return bezier((low + high) / 2, 0, 1);
}
