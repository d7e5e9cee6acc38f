import { signal } from "@preact/signals";
import { DEFAULT_ACCENT_COLOR, DEFAULT_CHAT_FONT, type UiScaleMode } from "./appearance-settings";

// The appearance's cells: theme, scale, accent, chat font, full screen and the viewport.

export function createAppearanceCells() {
  return {
    isLightMode: signal(false),
    uiScaleMode: signal<UiScaleMode>("auto"),
    accentColor: signal(DEFAULT_ACCENT_COLOR),
    chatFont: signal(DEFAULT_CHAT_FONT),
    isFullscreen: signal(false),
    fullscreenSwitching: signal(false),
    viewportWidth: signal(1920),
    viewportHeight: signal(1080),
    systemScale: signal(1),
  };
}

export type AppearanceCells = ReturnType<typeof createAppearanceCells>;
