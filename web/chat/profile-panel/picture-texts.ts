import { pickEnglish, type EnglishBackedTable } from "../../shell/languages";
import type { PictureProblem } from "./picture-geometry";

// The picture import's messages exist in German and English: German for a German page,
// English for every other language.

export type PictureMessage = PictureProblem | "unreadablePicture" | "unloadableFile";

const PICTURE_MESSAGES: EnglishBackedTable<Record<PictureMessage, string>> = {
  de: {
    wrongType: "Bitte wähle ein PNG-, JPEG- oder WebP-Bild aus.",
    tooLarge: "Das Bild ist zu groß. Bitte verwende eine Datei unter 30 MB.",
    resolutionTooLarge: "Die Bildauflösung ist zu groß. Bitte verkleinere das Bild vor dem Import.",
    unreadablePicture: "Das ausgewählte Bild konnte nicht gelesen werden.",
    unloadableFile: "Die Bilddatei konnte nicht geladen werden.",
  },
  en: {
    wrongType: "Please choose a PNG, JPEG, or WebP image.",
    tooLarge: "The image is too large. Please use a file smaller than 30 MB.",
    resolutionTooLarge: "The image resolution is too large. Please resize it before importing.",
    unreadablePicture: "The selected image could not be read.",
    unloadableFile: "The image file could not be loaded.",
  },
};

export function pictureMessage(message: PictureMessage, language: string): string {
  return pickEnglish(PICTURE_MESSAGES, language)[message];
}

/** A refused file is a warning; a file or picture that cannot be read is an error. */
export function pictureMessageKind(message: PictureMessage): "warning" | "error" {
  return message === "unreadablePicture" || message === "unloadableFile" ? "error" : "warning";
}
