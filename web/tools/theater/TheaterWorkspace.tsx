import "./theater.css";
import { TheaterCompactBar, TheaterControlPanel } from "./TheaterControls";
import { TheaterHistory } from "./TheaterHistory";
import { TheaterSetup } from "./TheaterSetup";
import type { TheaterViewSources } from "./theater-view-sources";

/** The theater window: its head, the two tabs and the setup or the stage. */
export function TheaterWorkspace({ sources }: { sources: TheaterViewSources }) {
  const { workspace, engine } = sources.theater;
  if (!workspace.theaterOpen.value) return null;
  const text = workspace.strings.value;
  const session = workspace.activeTheaterSession.value;
  const onStage = workspace.theaterView.value === "stage" && session !== null;
  const collapsed = workspace.theaterControlPanelCollapsed.value;
  const autoRunning = engine.theaterAutoRunning.value;
  return (
    <div class="modal-overlay theater-overlay">
      <div
        class="modal-content theater-modal fixed-action-dialog theater-workspace"
        role="dialog"
        aria-modal="true"
        aria-label={text.title}
      >
        <div class="dialog-topbar menu-title-row">
          <div>
            <h2>{text.title}</h2>
            <p class="theater-subtitle">{text.subtitle}</p>
          </div>
          <div class="dialog-header-actions">
            <button
              type="button"
              class="context-help-button"
              onClick={() => {
                sources.openHelp("section-8");
              }}
            >
              {sources.helpLabel}
            </button>
            {onStage && session.autoPlay && (
              <button
                type="button"
                class="settings-btn accent"
                disabled={autoRunning || engine.theaterTurnRunning.value}
                onClick={workspace.startTheaterAutoRun}
              >
                {autoRunning ? text.autoRunning : text.startAuto}
              </button>
            )}
            <button
              type="button"
              class="settings-btn danger-outline"
              onClick={() => {
                engine.stopTheater(true);
              }}
            >
              {text.stop}
            </button>
            <button
              type="button"
              class="btn-send dialog-save-close"
              onClick={() => void workspace.closeTheater()}
            >
              {sources.saveCloseLabel}
            </button>
          </div>
        </div>
        <div class="theater-tabs" role="tablist">
          <button
            type="button"
            role="tab"
            class="theater-tab"
            aria-selected={!onStage}
            onClick={workspace.showSetup}
          >
            ⚙️ {text.setup}
          </button>
          <button
            type="button"
            role="tab"
            class="theater-tab"
            aria-selected={onStage}
            onClick={workspace.openTheaterStage}
          >
            🎬 {text.stage}
          </button>
          {onStage && collapsed && <TheaterCompactBar sources={sources} session={session} />}
        </div>
        {onStage ? (
          <div class="theater-stage">
            <TheaterHistory sources={sources} session={session} />
            <div class="theater-panel-slot" aria-hidden={collapsed} inert={collapsed}>
              {!collapsed && <TheaterControlPanel sources={sources} session={session} />}
            </div>
          </div>
        ) : (
          <TheaterSetup sources={sources} />
        )}
      </div>
    </div>
  );
}
