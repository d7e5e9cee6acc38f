import type { GallerySize } from "./gallery-run";

// The window sizes and appearances of the gallery. Every view is shown at the two smaller
// sizes in both themes; the large interface size and the largest window are shown for every
// view in the full run and for a sample in the application tests. The large interface size is
// left out at the minimum window: its side panels leave the chat 320 px, too few for its
// controls at that type size, and a user there hides a panel.

export const SMALLEST: GallerySize = {
  width: 900,
  height: 600,
  looks: [
    { theme: "dark", density: "standard" },
    { theme: "light", density: "compact" },
  ],
};

export const MEDIUM: GallerySize = {
  width: 1280,
  height: 800,
  looks: [
    { theme: "dark", density: "standard" },
    { theme: "light", density: "compact" },
    { theme: "dark", density: "large", sampled: true },
  ],
};

export const LARGEST: GallerySize = {
  width: 1920,
  height: 1080,
  looks: [
    { theme: "light", density: "large", sampled: true },
    { theme: "dark", density: "compact", sampled: true },
  ],
};
