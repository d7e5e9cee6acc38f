import type { TheaterRole } from "../theater-records";
import type { TheaterViewSources } from "./theater-view-sources";

/** One member of the cast with its description and voices. */
export function TheaterRoleCard(props: {
  sources: TheaterViewSources;
  role: TheaterRole;
  first: boolean;
  last: boolean;
}) {
  const { sources, role } = props;
  const { workspace } = sources.theater;
  const text = workspace.strings.value;
  return (
    <div class="theater-role-card">
      <div class="theater-role-head">
        {role.avatar === "" ? (
          <span class="theater-avatar">🎭</span>
        ) : (
          <img class="theater-avatar" src={role.avatar} alt="" />
        )}
        <input
          type="text"
          class="settings-select theater-role-name"
          aria-label={text.roleName}
          maxLength={120}
          value={role.name}
          onInput={(event) => {
            workspace.editRole(role.id, { name: event.currentTarget.value });
          }}
        />
        {!props.first && (
          <button
            type="button"
            class="btn-icon compact"
            title={text.moveUp}
            onClick={() => {
              workspace.moveTheaterRole(role.id, -1);
            }}
          >
            ↑
          </button>
        )}
        {!props.last && (
          <button
            type="button"
            class="btn-icon compact"
            title={text.moveDown}
            onClick={() => {
              workspace.moveTheaterRole(role.id, 1);
            }}
          >
            ↓
          </button>
        )}
        <button
          type="button"
          class="btn-icon compact btn-danger-text"
          title={text.remove}
          onClick={() => {
            workspace.removeTheaterRole(role.id);
          }}
        >
          🗑️
        </button>
      </div>
      <textarea
        class="edit-textarea short-textarea theater-text"
        aria-label={text.rolePrompt}
        placeholder={text.rolePrompt}
        maxLength={30_000}
        spellcheck={sources.spellcheck.value}
        value={role.prompt}
        onInput={(event) => {
          workspace.editRole(role.id, { prompt: event.currentTarget.value });
        }}
      />
      <VoiceRow
        sources={sources}
        label={text.voice}
        voice={role.voice}
        roleId={role.id}
        narrator={false}
      />
      <label class="theater-check">
        <input
          type="checkbox"
          checked={role.use_narrator}
          onChange={(event) => {
            workspace.editRole(role.id, { use_narrator: event.currentTarget.checked });
          }}
        />
        {text.narrator}
      </label>
      {role.use_narrator && (
        <VoiceRow
          sources={sources}
          label={text.narratorVoice}
          voice={role.narrator_voice}
          roleId={role.id}
          narrator
        />
      )}
    </div>
  );
}

function VoiceRow(props: {
  sources: TheaterViewSources;
  label: string;
  voice: string;
  roleId: string;
  narrator: boolean;
}) {
  const { sources } = props;
  return (
    <div class="theater-voice-row">
      <span class="setting-label">{props.label}</span>
      <span class="theater-voice-name">{props.voice}</span>
      <button
        type="button"
        class="btn-icon compact"
        onClick={() =>
          void sources.theater.workspace.chooseTheaterVoiceFile(props.roleId, props.narrator)
        }
      >
        📁
      </button>
      <button
        type="button"
        class="btn-icon compact"
        onClick={() => {
          sources.previewVoice(props.voice);
        }}
      >
        ▶️
      </button>
    </div>
  );
}
