import { ServerButton, type AiModel, type AiScreens } from "../../ai";
import type { AppState } from "../state";
import "./server-controls.css";

/**
 * The text AI's status line and its start/stop button. Until the chat's composer and control
 * drawer join the page, they stand here on their own.
 */
export function ServerControls(props: { state: AppState; ai: AiModel; aiScreens: AiScreens }) {
  const { state, ai, aiScreens } = props;
  return (
    <div class="server-controls">
      <span class="status-line" role="status">
        {state.shell.statusLine.value}
      </span>
      <ServerButton
        language={state.shell.lang}
        koboldStatus={ai.koboldStatus}
        onClick={() => void aiScreens.control.startOrStopKobold()}
      />
    </div>
  );
}
