import { updateChat } from "../../records";
import {
  avatarDrawing,
  PICTURE_ACCEPT,
  pictureFileProblem,
  resolutionProblem,
  sceneDrawing,
  WEBP_QUALITY,
} from "./picture-geometry";
import type { PicturePlatform } from "./picture-platform";
import { pictureMessage, pictureMessageKind, type PictureMessage } from "./picture-texts";
import { setProfileAvatar } from "./profile-avatar";
import type { ProfilePanelDeps } from "./profile-panel-deps";

// A chosen picture becomes a character's or player's avatar (a centred 3:4 portrait) or the
// open chat's scene picture. The target is fixed when the chooser opens; a refused or broken
// file leaves the stored picture as it was.

export type PictureTarget = "char" | "player" | "scene";

type ImportDeps = Pick<ProfilePanelDeps, "profiles" | "chats" | "language" | "dialogs" | "story">;

export function createPictureImport(deps: ImportDeps, platform: PicturePlatform) {
  function report(message: PictureMessage): void {
    void deps.dialogs.showMessage(pictureMessage(message, deps.language.peek()), {
      title: "ZANTO",
      kind: pictureMessageKind(message),
    });
  }

  function store(target: PictureTarget, id: string, picture: string): void {
    if (target === "scene") {
      updateChat(
        deps.chats.chats,
        id,
        (chat) => {
          chat.sceneImage = picture;
        },
        deps,
      );
    } else {
      setProfileAvatar(deps.profiles, target, id, picture);
    }
  }

  async function importPicture(target: PictureTarget, id: string, file: File): Promise<void> {
    const refusal = pictureFileProblem(file.type, file.size);
    if (refusal) {
      report(refusal);
      return;
    }
    let dataUrl: string;
    try {
      dataUrl = await platform.readDataUrl(file);
    } catch {
      report("unloadableFile");
      return;
    }
    let picture;
    try {
      picture = await platform.decodePicture(dataUrl);
    } catch {
      report("unreadablePicture");
      return;
    }
    const oversize = resolutionProblem(picture.width, picture.height);
    if (oversize) {
      report(oversize);
      return;
    }
    const drawing =
      target === "scene"
        ? sceneDrawing(picture.width, picture.height)
        : avatarDrawing(picture.width, picture.height);
    const encoded = picture.encodeWebp(drawing, WEBP_QUALITY);
    if (encoded !== null) store(target, id, encoded);
  }

  function targetId(target: PictureTarget): string {
    switch (target) {
      case "char":
        return deps.profiles.activeCharacterId.peek();
      case "player":
        return deps.profiles.activePlayerId.peek();
      case "scene":
        return deps.chats.activeChatId.peek();
    }
  }

  /** Without an open chat there is nothing to give a scene picture. */
  function pickImage(target: PictureTarget): void {
    const id = targetId(target);
    if (id === "") return;
    platform.chooseFile(PICTURE_ACCEPT, (file) => importPicture(target, id, file));
  }

  return { pickImage };
}

export type PictureImport = ReturnType<typeof createPictureImport>;
