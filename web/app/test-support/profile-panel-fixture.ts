import { signal } from "@preact/signals";
import type { AppDialogOptions, AppDialogs } from "../../shell/dialogs";
import { createAppState, normalizeAllState } from "../state";
import { storyHooks } from "../../story";
import type { CharacterProfile, PlayerProfile } from "../../records";
import {
  type ChatOverviewScope,
  createProfilePanel,
  type PictureDrawing,
  type DecodedPicture,
  type PicturePlatform,
} from "../../chat";

// The profile panel over a real state model, with dialogs that answer as the test scripts
// them, a picture platform that decodes to the sizes the test sets, and recorded hooks.

export interface ShownDialog {
  readonly mode: "message" | "confirm" | "prompt";
  readonly text: string;
  readonly options: AppDialogOptions | undefined;
}

/** What the fake decoder makes of the chosen file; a string is the reason it fails. */
export interface FakePicture {
  readonly read?: "fails";
  readonly decoded: { width: number; height: number } | "fails";
  readonly noDrawingSurface?: boolean;
}

export function character(id: string, name: string, prompt = ""): CharacterProfile {
  return {
    id,
    name,
    prompt,
    avatar: "",
    voice: "female_01.wav",
    use_narrator: false,
    narrator_voice: "male_01.wav",
    first_message: "",
    authors_note: "",
  };
}

export function player(id: string, name: string, prompt = ""): PlayerProfile {
  return { id, name, prompt, avatar: "" };
}

function fakePicturePlatform(drawings: { drawing: PictureDrawing; quality: number }[]) {
  let pending: ((file: File) => Promise<void>) | null = null;
  let picture: FakePicture = { decoded: { width: 1, height: 1 } };
  const platform: PicturePlatform = {
    chooseFile: (_accept, onChosen) => {
      pending = onChosen;
    },
    readDataUrl: () =>
      picture.read === "fails"
        ? Promise.reject(new Error("unreadable"))
        : Promise.resolve("data:image/png;base64,AAAA"),
    decodePicture: () => {
      const { decoded } = picture;
      if (decoded === "fails") return Promise.reject(new Error("undecodable"));
      const result: DecodedPicture = {
        ...decoded,
        encodeWebp: (drawing, quality) => {
          if (picture.noDrawingSurface) return null;
          drawings.push({ drawing, quality });
          return `data:image/webp;base64,${drawing.width}x${drawing.height}`;
        },
      };
      return Promise.resolve(result);
    },
  };
  /** Answers the open chooser with a file of this type and size, decoding as `next` says. */
  async function choose(type: string, bytes: number, next: FakePicture): Promise<void> {
    picture = next;
    const onChosen = pending;
    pending = null;
    if (!onChosen) throw new Error("no file chooser is open");
    const file = new File([], "picture", { type });
    Object.defineProperty(file, "size", { value: bytes });
    await onChosen(file);
  }
  return { platform, choose, isChooserOpen: () => pending !== null };
}

/** `withoutEditor`: the page has no profile editor to hand in. */
export function createProfilePanelFixture({ withoutEditor = false } = {}) {
  const state = createAppState({ initialStatusLine: "" });
  const dialogsShown: ShownDialog[] = [];
  const answers = { confirm: true, prompt: null as string | null };
  const dialogs: AppDialogs = {
    showMessage: (text, options) => {
      dialogsShown.push({ mode: "message", text, options });
      return Promise.resolve();
    },
    showConfirm: (text, options) => {
      dialogsShown.push({ mode: "confirm", text, options });
      return Promise.resolve(answers.confirm);
    },
    showPrompt: (text, _initial, options) => {
      dialogsShown.push({ mode: "prompt", text, options });
      return Promise.resolve(answers.prompt);
    },
  };
  const calls: string[] = [];
  const drawings: { drawing: PictureDrawing; quality: number }[] = [];
  const pictures = fakePicturePlatform(drawings);
  const panel = createProfilePanel({
    profiles: state.profiles,
    chats: state.chats,
    layout: state.layout,
    language: state.shell.lang,
    dialogs,
    story: storyHooks("de"),
    normalizeAllState: () => {
      calls.push("normalizeAllState");
      normalizeAllState(state);
    },
    openContextChat: () => calls.push("openContextChat"),
    openLoreBook: (entryId) => calls.push(`openLoreBook ${String(entryId)}`),
    ...(withoutEditor
      ? {}
      : {
          openProfileEditor: (kind: "char" | "player") => calls.push(`openProfileEditor ${kind}`),
        }),
    chatOverview: {
      profileScopeTitle: signal("Chats mit Mira"),
      profileChatCount: signal(1234),
      openChatOverview: (scope: ChatOverviewScope) => calls.push(`openChatOverview ${scope}`),
    },
    picturePlatform: pictures.platform,
  });
  return { state, panel, dialogsShown, answers, calls, drawings, pictures };
}
