import { computed } from "@preact/signals";
import { render } from "preact";
import { createProfilePanel, ProfilePanel, SelectionMenuBackdrop } from "../../chat";
import { newCharacter } from "../../records";
import {
  appearanceVariables,
  DEFAULT_ACCENT_COLOR,
  DEFAULT_CHAT_FONT,
} from "../../shell/appearance";
import { useTransport } from "../../shell/bridge";
import { AppDialogView, createAppDialogs } from "../../shell/dialogs";
import { createFakeTransport } from "../../shell/fake-transport";
import { chooseFile } from "../../shell/file-chooser";
import { createPortableFileDecoder } from "../../shell/protection";
import { createAppState, normalizeAllState } from "../../app/state";
import { storyHooks } from "../../story";
import "../../shell/frame";
import "./harness.css";

// The profile panel in the frame's left column over a real state model, the page's dialogs and
// the browser's own file chooser and canvas. What it would open elsewhere is recorded. Profile
// files are opened by the page's own decoder; its password is always "passwort", and nothing is
// stored.

declare global {
  interface Window {
    profilePanel: {
      readonly calls: string[];
      avatarOf(id: string): string;
    };
  }
}

const state = createAppState({ initialStatusLine: "" });
const { profiles } = state;
profiles.characters.value = [
  {
    ...newCharacter("mira", "Mira"),
    prompt: "Schmugglerin aus dem Hafen von Kessa, schnell mit dem Messer und mit Worten.",
  },
  newCharacter("aldric", "Aldric"),
];
profiles.activeCharacterId.value = "mira";
normalizeAllState(state);

const calls: string[] = [];
const dialogs = createAppDialogs(state.shell.lang);
useTransport(createFakeTransport({}));
const askFilePassword = () => Promise.resolve("passwort");
const panel = createProfilePanel({
  profiles,
  chats: state.chats,
  layout: state.layout,
  language: state.shell.lang,
  dialogs,
  story: storyHooks("de"),
  normalizeAllState: () => {
    normalizeAllState(state);
  },
  openContextChat: () => calls.push("openContextChat"),
  openLoreBook: () => calls.push("openLoreBook"),
  openProfileEditor: (kind) => calls.push(`openProfileEditor ${kind}`),
  profileFiles: {
    askFilePassword,
    decodePortableFile: createPortableFileDecoder({
      askFilePassword,
      showMessage: dialogs.showMessage,
      showConfirm: dialogs.showConfirm,
      language: () => state.shell.lang.peek(),
    }),
    downloadText: (name) => calls.push(`download ${name}`),
    chooseFile,
    saveAllNow: () => {
      calls.push("saveAllNow");
      return Promise.resolve();
    },
  },
  chatOverview: {
    profileScopeTitle: computed(() => `Chats mit ${profiles.characters.value[0]?.name ?? ""}`),
    profileChatCount: computed(() => 0),
    openChatOverview: (scope) => calls.push(`openChatOverview ${scope}`),
  },
});

window.profilePanel = {
  calls,
  avatarOf: (id) =>
    [...profiles.characters.value, ...profiles.players.value].find((profile) => profile.id === id)
      ?.avatar ?? "",
};

const darkTheme = appearanceVariables("dark", DEFAULT_ACCENT_COLOR, DEFAULT_CHAT_FONT);

render(
  <div class="profile-panel-harness" style={darkTheme}>
    <aside class="sidebar">
      <ProfilePanel panel={panel} />
    </aside>
    <main class="harness-chat" />
    <SelectionMenuBackdrop panel={panel} />
    <AppDialogView dialogs={dialogs} />
  </div>,
  document.body,
);
