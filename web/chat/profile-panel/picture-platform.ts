import type { PictureDrawing } from "./picture-geometry";

// What the picture import needs of the platform: a file chooser, a file reader, a decoder and a
// drawing surface with a WebP encoder.

export interface DecodedPicture {
  readonly width: number;
  readonly height: number;
  /** The drawn region as a WebP data URL, or null when no drawing surface could be made. */
  encodeWebp(drawing: PictureDrawing, quality: number): string | null;
}

export interface PicturePlatform {
  /** Lets the user choose one file; nothing happens when the choice is cancelled. */
  chooseFile(accept: string, onChosen: (file: File) => Promise<void>): void;
  /** Rejects when the file cannot be read. */
  readDataUrl(file: File): Promise<string>;
  /** Rejects when the data is no picture the engine can decode. */
  decodePicture(dataUrl: string): Promise<DecodedPicture>;
}
