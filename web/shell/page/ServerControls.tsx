import { ServerButton, type AiModel, type AiScreens } from "../../ai";
import type { AppState } from "../state";
import "./server-controls.css";

/**
 * The text AI's start/stop button. Its place is the composer's message-from bar; until the
 * composer joins the page, it stands below the composer's region on its own.
 */
export function ServerControls(props: { state: AppState; ai: AiModel; aiScreens: AiScreens }) {
  const { state, ai, aiScreens } = props;
  return (
    <div class="server-controls">
      <ServerButton
        language={state.shell.lang}
        koboldStatus={ai.koboldStatus}
        onClick={() => void aiScreens.control.startOrStopKobold()}
      />
    </div>
  );
}
