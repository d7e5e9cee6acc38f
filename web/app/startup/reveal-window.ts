import { after } from "../../shell/clock";
import type { AppWindow } from "./host";

// The window starts hidden and appears only once the page has drawn what it should show, in
// the theme's colour, so the user never sees an empty or wrongly coloured frame.

const LIGHT_BACKGROUND = "#f8fafc";
const DARK_BACKGROUND = "#0f172a";

function afterNextPaint(): Promise<void> {
  // A hidden page gets no animation frames, and the window starts hidden: its first paint is
  // done once the current work is.
  if (document.visibilityState === "hidden") {
    return new Promise((resolve) => {
      after(0, resolve);
    });
  }
  return new Promise((resolve) => {
    requestAnimationFrame(() => {
      after(0, resolve);
    });
  });
}

export async function revealWindow(appWindow: AppWindow, isLightMode: boolean): Promise<void> {
  const background = isLightMode ? LIGHT_BACKGROUND : DARK_BACKGROUND;
  document.documentElement.style.backgroundColor = background;
  document.body.style.backgroundColor = background;
  try {
    await appWindow.setTheme(isLightMode ? "light" : "dark");
  } catch {
    // The frame keeps its former theme; the page is shown all the same.
  }
  await afterNextPaint();
  // Read by the start-up benchmark: from here on, the time to the first paint is the window's.
  performance.mark("zanto:window-reveal");
  try {
    await appWindow.show();
    await appWindow.setFocus();
  } catch (error) {
    console.error("Could not reveal the main window:", error);
  }
}
