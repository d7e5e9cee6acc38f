import type { TheaterMessage, TheaterSession } from "../theater-records";
import type { TheaterViewSources } from "./theater-view-sources";

/** One stored turn with its actions, or its editor while it is edited. */
export function TheaterTurnCard(props: {
  sources: TheaterViewSources;
  session: TheaterSession;
  message: TheaterMessage;
}) {
  const { sources, session, message } = props;
  const { workspace, engine } = sources.theater;
  const text = workspace.strings.value;
  const role = session.roles.find((each) => each.id === message.roleId);
  const running = engine.theaterAutoRunning.value || engine.theaterTurnRunning.value;
  const editing = workspace.theaterEditingMessageId.value === message.id;
  const completing = engine.theaterContinuingMessageId.value === message.id;
  return (
    <div class="theater-turn-card" data-theater-message-id={message.id}>
      <div class="theater-turn-head">
        {role === undefined || role.avatar === "" ? (
          <span class="theater-avatar">🎭</span>
        ) : (
          <img class="theater-avatar" src={role.avatar} alt="" />
        )}
        <strong>{role?.name ?? "Rolle"}</strong>
        <span class="theater-timestamp">{message.timestamp}</span>
        {message.completionState === "truncated" && (
          <span class="theater-badge">⚠️ {text.truncated}</span>
        )}
      </div>
      {editing ? (
        <div class="theater-turn-editor">
          <textarea
            class="edit-textarea"
            spellcheck={sources.spellcheck.value}
            value={workspace.theaterEditingText.value}
            onInput={(event) => {
              workspace.theaterEditingText.value = event.currentTarget.value;
            }}
          />
          <button type="button" class="btn-send" onClick={workspace.saveTheaterMessageEdit}>
            {text.save}
          </button>
          <button type="button" class="settings-btn" onClick={workspace.cancelTheaterMessageEdit}>
            {text.cancel}
          </button>
        </div>
      ) : (
        <div
          class="message-text theater-turn-text"
          dangerouslySetInnerHTML={{ __html: sources.renderTurnHtml(message.content) }}
        />
      )}
      <div class="theater-turn-actions">
        {role !== undefined && (
          <button
            type="button"
            class="btn-icon compact"
            onClick={() => {
              workspace.speakTheaterMessage(message, role);
            }}
          >
            🔊
          </button>
        )}
        {message.completionState === "truncated" && (
          <button
            type="button"
            class="btn-icon compact accent"
            disabled={running}
            onClick={() => {
              workspace.continueTruncatedTheaterTurn(message);
            }}
          >
            {completing ? "⏳" : "↪️"} {text.continueManually}
          </button>
        )}
        <button
          type="button"
          class="btn-icon compact"
          onClick={() => {
            workspace.startTheaterMessageEdit(message);
          }}
        >
          ✏️ {text.edit}
        </button>
        <button
          type="button"
          class="btn-icon compact btn-danger-text"
          onClick={() => void workspace.deleteTheaterMessagesFrom(message.id)}
        >
          🗑️ {text.deleteFrom}
        </button>
      </div>
    </div>
  );
}
