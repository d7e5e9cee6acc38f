// The checks and sizes of an imported picture, apart from any file or drawing surface.

export const PICTURE_TYPES = ["image/png", "image/jpeg", "image/webp"] as const;
/** What the file chooser offers. */
export const PICTURE_ACCEPT = PICTURE_TYPES.join(", ");
export const PICTURE_MAX_BYTES = 30 * 1024 * 1024;
export const PICTURE_MAX_PIXELS = 40_000_000;
export const AVATAR_WIDTH = 600;
export const AVATAR_HEIGHT = 800;
export const SCENE_MAX_SIDE = 1200;
export const WEBP_QUALITY = 0.85;

export type PictureProblem = "wrongType" | "tooLarge" | "resolutionTooLarge";

/** What is wrong with a chosen file before it is read, or null. */
export function pictureFileProblem(type: string, bytes: number): PictureProblem | null {
  if (!(PICTURE_TYPES as readonly string[]).includes(type)) return "wrongType";
  if (bytes > PICTURE_MAX_BYTES) return "tooLarge";
  return null;
}

/** A decoded picture without a size, or with more pixels than we draw, is refused. */
export function resolutionProblem(width: number, height: number): PictureProblem | null {
  if (!(width > 0 && height > 0) || width * height > PICTURE_MAX_PIXELS) {
    return "resolutionTooLarge";
  }
  return null;
}

/** A region of the source picture and the size it is drawn at. */
export interface PictureDrawing {
  readonly sourceX: number;
  readonly sourceY: number;
  readonly sourceWidth: number;
  readonly sourceHeight: number;
  readonly width: number;
  readonly height: number;
}

/** The largest centred 3:4 region, drawn at the avatar size. */
export function avatarDrawing(width: number, height: number): PictureDrawing {
  const ratio = AVATAR_WIDTH / AVATAR_HEIGHT;
  const sourceWidth = Math.min(width, height * ratio);
  const sourceHeight = Math.min(height, width / ratio);
  return {
    sourceX: (width - sourceWidth) / 2,
    sourceY: (height - sourceHeight) / 2,
    sourceWidth,
    sourceHeight,
    width: AVATAR_WIDTH,
    height: AVATAR_HEIGHT,
  };
}

/**
 * The whole picture, its longer side brought down to the scene bound; a smaller one stays. A
 * very thin picture keeps at least one pixel across, or there would be nothing to draw.
 */
export function sceneDrawing(width: number, height: number): PictureDrawing {
  const scale = Math.min(1, SCENE_MAX_SIDE / Math.max(width, height));
  return {
    sourceX: 0,
    sourceY: 0,
    sourceWidth: width,
    sourceHeight: height,
    width: Math.max(1, Math.round(width * scale)),
    height: Math.max(1, Math.round(height * scale)),
  };
}
