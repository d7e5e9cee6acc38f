/** A picture's size in pixels. */
export interface PictureSize {
  width: number;
  height: number;
}

/**
 * The size at which a picture of `natural` size fills `box` as far as its proportions allow:
 * never larger than it is, never smaller than one pixel.
 */
export function fittedSize(natural: PictureSize, box: PictureSize): PictureSize {
  const scale = Math.min(1, box.width / natural.width, box.height / natural.height);
  return {
    width: Math.max(1, Math.round(natural.width * scale)),
    height: Math.max(1, Math.round(natural.height * scale)),
  };
}
