import { chooseFile } from "../../shell/file-chooser";
import type { PictureDrawing } from "./picture-geometry";
import type { DecodedPicture, PicturePlatform } from "./picture-platform";

// The picture import on the web view's own file chooser, image decoder and canvas.

function readDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => {
      if (typeof reader.result === "string") resolve(reader.result);
      else reject(new Error("The file was not read as text."));
    };
    reader.onerror = () => {
      reject(reader.error ?? new Error("The file could not be read."));
    };
    reader.readAsDataURL(file);
  });
}

function encodeWebp(image: HTMLImageElement, drawing: PictureDrawing, quality: number) {
  const canvas = document.createElement("canvas");
  canvas.width = drawing.width;
  canvas.height = drawing.height;
  const context = canvas.getContext("2d");
  if (!context) return null;
  context.imageSmoothingQuality = "high";
  context.drawImage(
    image,
    drawing.sourceX,
    drawing.sourceY,
    drawing.sourceWidth,
    drawing.sourceHeight,
    0,
    0,
    drawing.width,
    drawing.height,
  );
  return canvas.toDataURL("image/webp", quality);
}

function decodePicture(dataUrl: string): Promise<DecodedPicture> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => {
      resolve({
        width: image.naturalWidth,
        height: image.naturalHeight,
        encodeWebp: (drawing, quality) => encodeWebp(image, drawing, quality),
      });
    };
    image.onerror = () => {
      reject(new Error("The picture could not be decoded."));
    };
    image.src = dataUrl;
  });
}

export const browserPicturePlatform: PicturePlatform = { chooseFile, readDataUrl, decodePicture };
