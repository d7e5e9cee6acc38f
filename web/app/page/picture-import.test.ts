import { describe, expect, it } from "vitest";
import { testChat } from "../../chat/test-support/chat-action-harness";
import {
  createProfilePanelFixture,
  player,
  type FakePicture,
} from "../test-support/profile-panel-fixture";

const PNG = "image/png";
const fine: FakePicture = { decoded: { width: 1000, height: 1000 } };

describe("picture import", () => {
  it.each([
    ["a GIF", "image/gif", 10, fine, "Bitte wähle ein PNG-, JPEG- oder WebP-Bild aus.", "warning"],
    [
      "a file over 30 MiB",
      PNG,
      31_457_281,
      fine,
      "Das Bild ist zu groß. Bitte verwende eine Datei unter 30 MB.",
      "warning",
    ],
    [
      "a small file of 50,000,000 pixels",
      PNG,
      2_000,
      { decoded: { width: 5000, height: 10_000 } },
      "Die Bildauflösung ist zu groß. Bitte verkleinere das Bild vor dem Import.",
      "warning",
    ],
    [
      "a picture without size",
      "image/webp",
      2_000,
      { decoded: { width: 0, height: 0 } },
      "Die Bildauflösung ist zu groß. Bitte verkleinere das Bild vor dem Import.",
      "warning",
    ],
    [
      "an undecodable picture",
      "image/jpeg",
      2_000,
      { decoded: "fails" },
      "Das ausgewählte Bild konnte nicht gelesen werden.",
      "error",
    ],
    [
      "an unreadable file",
      PNG,
      2_000,
      { read: "fails", decoded: "fails" },
      "Die Bilddatei konnte nicht geladen werden.",
      "error",
    ],
  ] as const)(
    "refuses %s and keeps the avatar",
    async (_case, type, bytes, picture, text, kind) => {
      const { panel, state, pictures, dialogsShown } = createProfilePanelFixture();
      const avatar = "data:image/webp;base64,OLD";
      state.profiles.characters.value = [{ ...state.profiles.characters.value[0]!, avatar }];
      panel.pictures.pickImage("char");
      await pictures.choose(type, bytes, picture);
      expect(dialogsShown).toEqual([{ mode: "message", text, options: { title: "ZANTO", kind } }]);
      expect(state.profiles.characters.value[0]?.avatar).toBe(avatar);
    },
  );

  it("speaks English in every language but German", async () => {
    const { panel, state, pictures, dialogsShown } = createProfilePanelFixture();
    state.shell.lang.value = "pl";
    panel.pictures.pickImage("player");
    await pictures.choose("image/gif", 1, fine);
    expect(dialogsShown[0]?.text).toBe("Please choose a PNG, JPEG, or WebP image.");
  });

  it("stores a 3:4 portrait on the profile the chooser was opened for", async () => {
    const { panel, state, pictures, drawings } = createProfilePanelFixture();
    state.profiles.players.value = [player("p1", "Lena"), player("p2", "Tom")];
    state.profiles.activePlayerId.value = "p1";
    panel.pictures.pickImage("player");
    state.profiles.activePlayerId.value = "p2";
    await pictures.choose(PNG, 2_000, fine);
    expect(drawings).toEqual([
      {
        drawing: {
          sourceX: 125,
          sourceY: 0,
          sourceWidth: 750,
          sourceHeight: 1000,
          width: 600,
          height: 800,
        },
        quality: 0.85,
      },
    ]);
    expect(state.profiles.players.value.map((profile) => profile.avatar)).toEqual([
      "data:image/webp;base64,600x800",
      "",
    ]);
  });

  it("stores a scene picture on the open chat, its longer side within 1200 pixels", async () => {
    const { panel, state, pictures } = createProfilePanelFixture();
    state.chats.chats.value = [testChat("evening")];
    state.chats.activeChatId.value = "evening";
    panel.pictures.pickImage("scene");
    await pictures.choose(PNG, 2_000, { decoded: { width: 1600, height: 900 } });
    expect(state.chats.chats.value[0]?.sceneImage).toBe("data:image/webp;base64,1200x675");
  });

  it("stores and says nothing without a drawing surface, and opens no chooser without a chat", async () => {
    const { panel, state, pictures, dialogsShown } = createProfilePanelFixture();
    panel.pictures.pickImage("scene");
    expect(pictures.isChooserOpen()).toBe(false);
    panel.pictures.pickImage("char");
    await pictures.choose(PNG, 2_000, { ...fine, noDrawingSurface: true });
    expect(state.profiles.characters.value[0]?.avatar).toBe("");
    expect(dialogsShown).toEqual([]);
  });

  it("removes the selected profile's avatar without asking", () => {
    const { panel, state, dialogsShown } = createProfilePanelFixture();
    state.profiles.characters.value = [
      { ...state.profiles.characters.value[0]!, avatar: "data:image/webp;base64,OLD" },
    ];
    panel.actions.removeAvatar("char");
    expect(state.profiles.characters.value[0]?.avatar).toBe("");
    expect(dialogsShown).toEqual([]);
  });
});
