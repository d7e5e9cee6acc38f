// The right panel shows its picture no larger than it can display it. Handed a picture of ten
// megapixels, the engine would composite and keep all of them for a box a few hundred pixels
// wide, in main-thread tasks far longer than a frame. The stored picture stays as it is: only
// what the panel shows is the scaled copy, made in a worker of its own.
import type { PictureSize } from "./picture-fit";
import type { ScalingRequest } from "./picture-scaling.worker";

/** The widest the right panel gets, in CSS pixels (the large density's, frame-layout.css). */
const PANEL_WIDEST = 380;
/** The tallest share of the window a panel picture takes (pictures.css). */
const PANEL_TALLEST_SHARE = 0.7;

/** The largest box, in device pixels, the panel can show a picture in on this screen. */
function panelPictureBox(): PictureSize {
  const density = window.devicePixelRatio || 1;
  return {
    width: Math.ceil(PANEL_WIDEST * density),
    height: Math.ceil(window.screen.height * PANEL_TALLEST_SHARE * density),
  };
}

/** `bytes` as the picture the right panel shows: scaled to fit what it can display. */
export function scaledForPanel(bytes: Blob): Promise<Blob> {
  const worker = new Worker(new URL("./picture-scaling.worker.ts", import.meta.url), {
    type: "module",
  });
  return new Promise<Blob>((resolve, reject) => {
    worker.addEventListener("message", (event: MessageEvent<Blob | null>) => {
      worker.terminate();
      if (event.data === null) reject(new Error("the picture could not be scaled"));
      else resolve(event.data);
    });
    worker.addEventListener("error", () => {
      worker.terminate();
      reject(new Error("the picture could not be scaled"));
    });
    const request: ScalingRequest = { bytes, box: panelPictureBox() };
    worker.postMessage(request);
  });
}
