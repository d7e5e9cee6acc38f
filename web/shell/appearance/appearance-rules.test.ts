import { describe, expect, it } from "vitest";
import { mixRgb, parseHexColor, toHex } from "./color-mix";
import { resolveUiDensity } from "./density";
import { accentVariables, appearanceVariables } from "./style-variables";
import { UI_SCALE_STRINGS, uiScaleStatusLine } from "./ui-scale-strings";

describe("resolveUiDensity", () => {
  it.each([
    ["a manual choice whatever the window", "large", 800, 600, 2, "large"],
    ["a manual compact on a huge screen", "compact", 3840, 2160, 1, "compact"],
    ["a full-HD window", "auto", 1920, 1080, 1, "compact"],
    ["the width limit itself", "auto", 2100, 1400, 1, "compact"],
    ["the height limit itself", "auto", 2400, 1200, 1, "compact"],
    ["2200×1300 at 100 %", "auto", 2200, 1300, 1, "standard"],
    ["2200×1300 at 125 %", "auto", 2200, 1300, 1.25, "compact"],
    ["2560×1440 at 100 %", "auto", 2560, 1440, 1, "standard"],
    ["2560×1440 just under the scaled limit", "auto", 2560, 1440, 1.14, "standard"],
    ["2400×1300 at 115 %", "auto", 2400, 1300, 1.15, "compact"],
    ["2400×1400 at 150 %", "auto", 2400, 1400, 1.5, "standard"],
  ])("%s", (_case, mode, width, height, scale, expected) => {
    expect(resolveUiDensity(mode, width, height, scale)).toBe(expected);
  });
});

describe("colour mixing", () => {
  it.each([
    ["#000000", "#ffffff", 50, "#808080"],
    ["#f97316", "#0f172a", 100, "#f97316"],
    ["#f97316", "#0f172a", 0, "#0f172a"],
    ["#F97316", "#0f172a", 35, "#613723"],
  ])("%s at %i%% over %s", (a, b, percent, expected) => {
    expect(toHex(mixRgb(parseHexColor(a)!, parseHexColor(b)!, percent))).toBe(expected);
  });

  it.each(["#fff", "orange", "#f97316aa", "f97316", ""])("rejects %j", (text) => {
    expect(parseHexColor(text)).toBeNull();
  });
});

describe("accent variables", () => {
  it("keeps the accent itself as readable text in the dark theme", () => {
    expect(accentVariables("dark", "#F97316")["--accent-readable"]).toBe("#F97316");
  });

  it("darkens readable accent text towards the ink in the light theme", () => {
    expect(accentVariables("light", "#f97316")["--accent-readable"]).toBe("#613723");
  });

  it("tints over the theme's own background", () => {
    const dark = accentVariables("dark", "#ffffff");
    const light = accentVariables("light", "#ffffff");
    expect(dark["--accent-tint-main-10"]).toBe(
      toHex(mixRgb(parseHexColor("#ffffff")!, parseHexColor("#0f172a")!, 10)),
    );
    expect(light["--accent-tint-main-10"]).not.toBe(dark["--accent-tint-main-10"]);
    expect(dark["--accent-glow-20"]).toBe("rgba(255, 255, 255, 0.2)");
  });

  it("refuses a colour that is not six hexadecimal digits", () => {
    expect(() => accentVariables("dark", "red")).toThrow();
  });

  it("carries every token of the theme, the accent and the chat font", () => {
    const variables = appearanceVariables("light", "#2563eb", "Georgia, serif");
    expect(variables).toMatchObject({
      "--bg-main": "#e9eef3",
      "--accent-color": "#2563eb",
      "--chat-font": "Georgia, serif",
    });
  });
});

describe("interface-size status line", () => {
  it("names the density, the usable area and the rounded scaling", () => {
    const line = uiScaleStatusLine(UI_SCALE_STRINGS.en, {
      density: "compact",
      width: 1536,
      height: 864,
      scale: 1.2500001,
    });
    expect(line).toBe("Active: Compact · Usable area: 1536×864 · System scaling: 125 %");
  });
});
