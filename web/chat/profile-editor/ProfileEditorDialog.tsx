import "./profile-editor.css";
import type { ReadonlySignal } from "@preact/signals";
import { fillPlaceholders } from "../../shell/i18n";
import type { CharacterProfile } from "../../records";
import type { CharacterFields, ProfileEditor } from "./profile-editor";
import {
  authorsNoteTexts,
  profileEditorTexts,
  type ProfileEditorTexts,
} from "./profile-editor-texts";

// The dialog of the profile editor: a character's voices and texts, a player's description, or
// for a group only the note that groups are managed in the side bar.

/** The speech tools the voice fields use; without them the fields have no picker or preview. */
export interface VoiceTools {
  /** Lets the user choose a voice file of the speech server and hands its name over. */
  readonly pickVoice: (current: string, choose: (voice: string) => void) => void;
  readonly previewVoice: (voice: string) => void;
  readonly stopPlayback: () => void;
  readonly isGenerating: ReadonlySignal<boolean>;
  readonly isPlaying: ReadonlySignal<boolean>;
  readonly status: ReadonlySignal<string>;
}

/** The profile texts the proofreader corrects; it writes its result into the profile itself. */
export type ProfileTextField =
  "characterFirstMessage" | "characterPrompt" | "characterAuthorsNote" | "playerPrompt";

export interface ProfileProofreading {
  /** The label of the button beside each text. */
  readonly label: string;
  readonly open: (field: ProfileTextField, profileId: string, text: string) => void;
}

/** The page's tools the editor offers; a missing tool gets no button. */
export interface ProfileEditorTools {
  readonly openHelp?: (section: string) => void;
  readonly proofread?: ProfileProofreading;
  readonly voices?: VoiceTools;
}

const CHARACTER_HELP_SECTION = "section-2";

export interface ProfileEditorDialogProps {
  readonly editor: ProfileEditor;
  readonly language: string;
  readonly tools: ProfileEditorTools;
}

function TextField(props: {
  label: string;
  hint?: string;
  value: string;
  language: string;
  onInput: (value: string) => void;
  proofread: ProfileEditorTools["proofread"];
  /** The field and profile the proofreader corrects. */
  field: ProfileTextField;
  profileId: string;
}) {
  const { proofread } = props;
  return (
    <label class="profile-editor-field">
      <span class="profile-editor-label">{props.label}</span>
      {props.hint && <small class="muted">{props.hint}</small>}
      <textarea
        lang={props.language}
        value={props.value}
        onInput={(event) => {
          props.onInput(event.currentTarget.value);
        }}
      />
      {proofread && (
        <button
          type="button"
          class="btn-sm"
          onClick={() => {
            proofread.open(props.field, props.profileId, props.value);
          }}
        >
          {proofread.label}
        </button>
      )}
    </label>
  );
}

function VoiceField(props: {
  label: string;
  voice: string;
  texts: ProfileEditorTexts;
  tools: VoiceTools | undefined;
  onChange: (voice: string) => void;
}) {
  const { tools, texts } = props;
  return (
    <div class="profile-editor-field">
      <span class="profile-editor-label">{props.label}</span>
      <div class="profile-editor-voice">
        <input
          type="text"
          value={props.voice}
          onInput={(event) => {
            props.onChange(event.currentTarget.value);
          }}
        />
        {tools && (
          <>
            <button
              type="button"
              class="btn-sm"
              aria-label={texts.pickVoice}
              onClick={() => {
                tools.pickVoice(props.voice, props.onChange);
              }}
            >
              📁
            </button>
            <button
              type="button"
              class="btn-sm"
              title={texts.previewVoice}
              aria-label={texts.previewVoice}
              disabled={tools.isGenerating.value}
              onClick={() => {
                tools.previewVoice(props.voice);
              }}
            >
              ▶️
            </button>
          </>
        )}
      </div>
    </div>
  );
}

function CharacterFieldsView(props: {
  character: CharacterProfile;
  editor: ProfileEditor;
  texts: ProfileEditorTexts;
  language: string;
  tools: ProfileEditorTools;
}) {
  const { character, texts, language, tools } = props;
  const set =
    <K extends keyof CharacterFields>(field: K) =>
    (value: CharacterFields[K]) => {
      props.editor.setCharacterField(character.id, field, value);
    };
  const voices = tools.voices;
  return (
    <>
      <VoiceField
        label={fillPlaceholders(texts.dialogueVoice, { name: character.name })}
        voice={character.voice}
        texts={texts}
        tools={voices}
        onChange={set("voice")}
      />
      {voices?.isPlaying.value && (
        <button type="button" class="btn-sm" onClick={voices.stopPlayback}>
          {texts.stopPlayback}
        </button>
      )}
      {voices && voices.status.value && <p class="muted small">{voices.status.value}</p>}
      <label class="profile-editor-check">
        <input
          type="checkbox"
          checked={character.use_narrator}
          onChange={(event) => {
            set("use_narrator")(event.currentTarget.checked);
          }}
        />
        {texts.useNarrator}
      </label>
      {character.use_narrator && (
        <>
          <VoiceField
            label={texts.useNarrator}
            voice={character.narrator_voice}
            texts={texts}
            tools={voices}
            onChange={set("narrator_voice")}
          />
          <small class="muted">{texts.narratorHint}</small>
        </>
      )}
      <TextField
        label={texts.firstMessage}
        hint={texts.firstMessageHint}
        value={character.first_message}
        language={language}
        onInput={set("first_message")}
        proofread={tools.proofread}
        field="characterFirstMessage"
        profileId={character.id}
      />
      <TextField
        label={texts.roleDescription}
        value={character.prompt}
        language={language}
        onInput={set("prompt")}
        proofread={tools.proofread}
        field="characterPrompt"
        profileId={character.id}
      />
      <TextField
        label={authorsNoteTexts.label}
        hint={authorsNoteTexts.hint}
        value={character.authors_note}
        language={language}
        onInput={set("authors_note")}
        proofread={tools.proofread}
        field="characterAuthorsNote"
        profileId={character.id}
      />
    </>
  );
}

export function ProfileEditorDialog(props: ProfileEditorDialogProps) {
  const { editor, language, tools } = props;
  const edited = editor.edited.value;
  if (!edited) return null;
  const texts = profileEditorTexts(language);
  const character = editor.character.value;
  const player = editor.player.value;
  const { openHelp } = tools;
  return (
    <div class="modal-overlay">
      <div
        class="modal-content profile-editor-modal fixed-action-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="profile-editor-title"
      >
        <header class="dialog-topbar">
          <h2 id="profile-editor-title">
            {fillPlaceholders(texts.title, { type: texts.kinds[edited.kind] })}
          </h2>
          <div class="dialog-header-actions">
            {edited.kind === "char" && openHelp && (
              <button
                type="button"
                class="context-help-button"
                onClick={() => {
                  openHelp(CHARACTER_HELP_SECTION);
                }}
              >
                {texts.help}
              </button>
            )}
            <button
              type="button"
              class="btn-send dialog-save-close"
              onClick={() => {
                void editor.saveAndClose();
              }}
            >
              {texts.saveClose}
            </button>
          </div>
        </header>
        <div class="dialog-scroll-body">
          {character && (
            <CharacterFieldsView
              character={character}
              editor={editor}
              texts={texts}
              language={language}
              tools={tools}
            />
          )}
          {edited.kind === "group" && <p class="muted">{texts.groupHint}</p>}
          {player && (
            <TextField
              label={texts.roleDescription}
              value={player.prompt}
              language={language}
              onInput={(prompt) => {
                editor.setPlayerPrompt(edited.id, prompt);
              }}
              proofread={tools.proofread}
              field="playerPrompt"
              profileId={player.id}
            />
          )}
        </div>
      </div>
    </div>
  );
}
