// The window's usable size in CSS pixels and its display scaling, as the density rule needs them.

export interface ViewportSource {
  readonly innerWidth: number;
  readonly innerHeight: number;
  readonly devicePixelRatio: number | undefined;
}

export interface Viewport {
  readonly width: number;
  readonly height: number;
  readonly scale: number;
}

export function readViewport(source: ViewportSource): Viewport {
  return {
    width: Math.max(1, Math.round(source.innerWidth)),
    height: Math.max(1, Math.round(source.innerHeight)),
    // Some engines report nothing or 0 while a window is being created.
    scale: Math.max(1, Number(source.devicePixelRatio) || 1),
  };
}
