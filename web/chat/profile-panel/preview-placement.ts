// Where the description preview of a menu entry appears: beside the entry, inside the window.

export interface AnchorBox {
  readonly top: number;
  readonly right: number;
}

export interface WindowSize {
  readonly width: number;
  readonly height: number;
}

export interface PreviewPlacement {
  readonly left: number;
  readonly top: number;
  readonly width: number;
  readonly maxHeight: number;
}

const MARGIN = 12;
const GAP = 12;
const MIN_WIDTH = 280;
const MAX_WIDTH = 440;
const MIN_HEIGHT = 180;
const MAX_HEIGHT = 360;

/**
 * Right of the entry, as wide as the room there allows within its bounds; moved left when it
 * would cross the window's right margin, and up so that its full height stays in the window.
 */
export function placeProfilePreview(anchor: AnchorBox, window: WindowSize): PreviewPlacement {
  const width = Math.min(MAX_WIDTH, Math.max(MIN_WIDTH, window.width - anchor.right - 2 * MARGIN));
  const maxHeight = Math.min(MAX_HEIGHT, Math.max(MIN_HEIGHT, window.height - 2 * MARGIN));
  const besideAnchor = anchor.right + GAP;
  const left =
    besideAnchor + width > window.width - MARGIN
      ? Math.max(MARGIN, window.width - width - MARGIN)
      : besideAnchor;
  const top = Math.min(
    Math.max(MARGIN, anchor.top - 4),
    Math.max(MARGIN, window.height - maxHeight - MARGIN),
  );
  return { left, top, width, maxHeight };
}
