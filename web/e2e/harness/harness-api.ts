import type { AppDialogService } from "../../shell/dialogs";
import type { SettingsFixture } from "../../app/settings/settings-fixture";
import type { AppState, StateWrite } from "../../app/state";
import type { ChatControlsFixture } from "../../app/test-support/chat-controls-fixture";

/** What the frame harness puts on `window` for the browser tests to drive. */
export interface FrameHarness {
  readonly state: AppState;
  readonly settings: SettingsFixture;
  readonly controls: ChatControlsFixture;
  readonly dialogs: AppDialogService;
  /** Every batch the page wrote, with the values it stored, in order. */
  readonly batches: StateWrite[][];
  /** Every full-screen request to the window, in order. */
  readonly fullscreenRequests: boolean[];
}

declare global {
  interface Window {
    zantoHarness: FrameHarness;
  }
}
