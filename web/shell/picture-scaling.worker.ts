// Decodes a picture and scales it to fit a box, away from the page's main thread: both the
// decoding of ten megapixels and their scaling are tasks of a tenth of a second.
import { fittedSize, type PictureSize } from "./picture-fit";

/** What the page asks: the picture's bytes and the box, in pixels, to fit them to. */
export interface ScalingRequest {
  bytes: Blob;
  box: PictureSize;
}

/** `bytes` themselves when the picture fits `box`, else a PNG of it scaled to fit. */
async function scaledToBox({ bytes, box }: ScalingRequest): Promise<Blob> {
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

// The page learns of a failure by the answer that is not a picture.
addEventListener("message", (event: MessageEvent<ScalingRequest>) => {
  scaledToBox(event.data).then(
    (scaled) => {
      postMessage(scaled, {});
    },
    () => {
      postMessage(null, {});
    },
  );
});
