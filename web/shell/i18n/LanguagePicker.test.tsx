import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { LanguagePicker } from "./LanguagePicker";

describe("LanguagePicker", () => {
  const host = document.createElement("div");
  afterEach(() => {
    render(null, host);
  });

  it("offers the seven languages in table order with the same lines in every language", () => {
    void act(() => {
      render(<LanguagePicker onChoose={vi.fn()} />, host);
    });
    expect(host.querySelector("h2")?.textContent).toBe("ZANTO");
    expect(host.querySelector("p")?.textContent).toBe("Select your Language");
    const labels = Array.from(host.querySelectorAll("button"), (b) => b.textContent);
    expect(labels).toEqual([
      "🇩🇪 Deutsch",
      "🇬🇧 English",
      "🇫🇷 Français",
      "🇪🇸 Español",
      "🇮🇹 Italiano",
      "🇵🇱 Polski",
      "🇳🇱 Nederlands",
    ]);
  });

  it("hands over the code of the clicked language", () => {
    const onChoose = vi.fn();
    void act(() => {
      render(<LanguagePicker onChoose={onChoose} />, host);
    });
    void act(() => {
      host.querySelectorAll("button")[5]?.click();
    });
    expect(onChoose).toHaveBeenCalledWith("pl");
  });
});
