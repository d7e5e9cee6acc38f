// The right panel shows its picture no larger than it can display it. Handed a picture of ten
// megapixels, the engine would composite and keep all of them for a box a few hundred pixels
// wide, in main-thread tasks far longer than a frame. The stored picture stays as it is: only
// what the panel shows is the scaled copy.
import { fittedSize, type PictureSize } from "./picture-fit";

/** The widest the right panel gets, in CSS pixels (the large density's, frame-layout.css). */
const PANEL_WIDEST = 380;
/** The tallest share of the window a panel picture takes (pictures.css). */
const PANEL_TALLEST_SHARE = 0.7;

/** The largest box, in device pixels, the panel can show a picture in on this screen. */
export function panelPictureBox(): PictureSize {
  const density = window.devicePixelRatio || 1;
  return {
    width: Math.ceil(PANEL_WIDEST * density),
    height: Math.ceil(window.screen.height * PANEL_TALLEST_SHARE * density),
  };
}

/**
 * `bytes` as a picture no larger than `box`: the bytes themselves when they fit, else a PNG of
 * the picture scaled to fit. The engine decodes and scales away from the page's main thread.
 */
export async function scaledToBox(bytes: Blob, box: PictureSize): Promise<Blob> {
  const picture = await createImageBitmap(bytes);
  const size = fittedSize(picture, box);
  if (size.width === picture.width && size.height === picture.height) {
    picture.close();
    return bytes;
  }
  const scaled = await createImageBitmap(picture, {
    resizeWidth: size.width,
    resizeHeight: size.height,
    resizeQuality: "high",
  });
  picture.close();
  const canvas = new OffscreenCanvas(size.width, size.height);
  canvas.getContext("bitmaprenderer")?.transferFromImageBitmap(scaled);
  return canvas.convertToBlob({ type: "image/png" });
}

/** `bytes` scaled for the right panel. */
export const scaledForPanel = (bytes: Blob): Promise<Blob> => scaledToBox(bytes, panelPictureBox());
