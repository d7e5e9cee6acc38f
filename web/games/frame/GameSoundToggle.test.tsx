import { afterEach, describe, expect, it } from "vitest";
import { renderView, type Rendered } from "../../shell/test-support/render";
import { GAME_SOUND_STORAGE_KEY } from "./game-sound";
import { GameSoundToggle } from "./GameSoundToggle";

let view: Rendered;
afterEach(() => {
  view.unmount();
  localStorage.clear();
});

const toggle = () => view.root.querySelector("button")!;
const looks = () => [
  toggle().textContent,
  toggle().getAttribute("aria-label"),
  toggle().getAttribute("title"),
  toggle().getAttribute("aria-pressed"),
];

describe("the sound switch", () => {
  it("switches off and on, stores the choice and reads it again when shown anew", () => {
    view = renderView(<GameSoundToggle language="de" />);
    expect(looks()).toEqual(["🔊", "Spielton ausschalten", "Spielton ausschalten", "true"]);
    view.update(() => {
      toggle().click();
    });
    expect(looks()).toEqual(["🔇", "Spielton einschalten", "Spielton einschalten", "false"]);
    expect(localStorage.getItem(GAME_SOUND_STORAGE_KEY)).toBe("off");
    view.unmount();
    view = renderView(<GameSoundToggle language="en" />);
    expect(looks()).toEqual(["🔇", "Enable game sounds", "Enable game sounds", "false"]);
    localStorage.setItem(GAME_SOUND_STORAGE_KEY, "anything");
    view.unmount();
    view = renderView(<GameSoundToggle language="en" />);
    expect(toggle().getAttribute("aria-label")).toBe("Mute game sounds");
  });
});
