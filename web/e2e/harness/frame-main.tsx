import { render } from "preact";
import { useTransport } from "../../shell/bridge";
import { createAppDialogs, createEscapeOrder, createWindowKeys } from "../../shell/dialogs";
import { createFakeTransport } from "../../shell/fake-transport";
import { BASE_STRINGS_DE } from "../../shell/i18n";
import { createPersistence } from "../../app/persistence";
import { createSettingsFixture } from "../../app/settings/settings-fixture";
import { createAppState, type StateWrite } from "../../app/state";
import { registerToolMenuEscapes } from "../../app/toolbar";
import { createChatControlsFixture } from "../../app/test-support/chat-controls-fixture";
import "../../shell/frame";
import { DEMO_LORE, DEMO_MATCHES, demoMessages } from "./demo-chat";
import type { FrameHarness } from "./harness-api";
import { HarnessFrame } from "./HarnessFrame";
import "./harness.css";
import { emptyUiResumeState } from "../../shell/resume";
import { createFakePieces } from "../../app/persistence/pieces-fixture";
import { runInIdleTime } from "../../shell/clock";

// The frame with the appearance, the control drawer and the settings dialog over a real state
// model and its real debounced save, against an in-page store. The browser tests drive it
// through `window.zantoHarness`.

const batches: StateWrite[][] = [];
const pieces = createFakePieces();
useTransport(
  createFakeTransport({
    get_state: () => null,
    get_state_pieces: () => ({ value: null, pieces: null }),
    save_state: () => null,
    hold_state_pieces: (args) => pieces.hold(args),
    save_state_pieces: (args) => {
      batches.push(pieces.join(args));
      return null;
    },
  }),
);

const params = new URLSearchParams(location.search);
const state = createAppState({ initialStatusLine: BASE_STRINGS_DE.sysReady });
const dialogs = createAppDialogs(state.shell.lang);
const persistence = createPersistence({
  state,
  showMessage: dialogs.showMessage,
  buildUiResumeState: () => emptyUiResumeState("de"),
  runInIdleTime,
});

const fullscreenRequests: boolean[] = [];
const settings = createSettingsFixture({
  state,
  commitAndSave: persistence.commitAndSave,
  setWindowFullscreen: (on) => {
    fullscreenRequests.push(on);
    return Promise.resolve();
  },
});
const controls = createChatControlsFixture(state);
controls.lore.entries.value = DEMO_LORE;
controls.lore.matches.value = DEMO_MATCHES;
controls.ai.koboldStatus.value = "ready";
controls.ai.modelName.value = "Mistral-Nemo-Instruct-2407-Q5_K_M";
controls.ai.systemInfo.value = {
  ...controls.ai.systemInfo.value,
  ram_used: 9216,
  vram_used: 7340,
  vram_total: 12288,
  vram_available: true,
};
controls.servers.speechEnabled.value = true;
controls.servers.imageServerReady.value = true;
controls.openChat({
  id: "demo",
  title: "Die alte Mühle",
  activeLocationLoreId: "mill",
  messages: demoMessages(Number(params.get("messages") ?? 500)),
});

const escape = createEscapeOrder();
escape.register("appDialog", {
  isOpen: () => dialogs.currentAppDialog.value !== null,
  onEscape: () => {
    dialogs.closeAppDialog(false);
  },
});
settings.sources.dialog.registerEscape(escape);
registerToolMenuEscapes(escape, state.layout);
const keys = createWindowKeys({
  closeTopOverlay: escape.closeTopOverlay,
  isFullscreen: () => state.appearance.isFullscreen.value,
  quitApp: () => undefined,
});
keys.setFullscreenToggle(() => void settings.appearance.toggleFullscreen());
window.addEventListener("keydown", keys.handleWindowKeydown, { capture: true });

// Saving starts once the harness has drawn its start state, as after a real load.
state.shell.stateLoaded.value = true;

const harness: FrameHarness = { state, settings, controls, dialogs, batches, fullscreenRequests };
window.zantoHarness = harness;

const root = document.getElementById("app");
if (root) {
  render(
    <HarnessFrame
      state={state}
      settings={settings}
      controls={{
        ...controls.sources,
        tools: {
          ...controls.sources.tools,
          handlers: {
            ...controls.sources.tools.handlers,
            settings: settings.sources.dialog.openSettings,
          },
        },
      }}
      dialogs={dialogs}
    />,
    root,
  );
}
