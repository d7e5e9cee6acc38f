import type { ComponentChildren } from "preact";
import type { AiTaskSlot } from "../../ai";
import { AiTaskProgress } from "../../ai/workspaces";
import type { SceneBookEntry } from "../scene-records";
import type { SceneBook } from "./scene-book-model";
import "./scene-book.css";

// The scene book window: the list of scenes and the selected scene's editor with the AI
// variation. The writing tools fill the slots; an empty slot shows nothing.

export interface SceneBookSlots {
  /** Below the title: the draft generator's toggle and its panel. */
  readonly draftGenerator?: (scene: SceneBookEntry) => ComponentChildren;
  /** In the footer before "📋 Original kopieren": the proofreading and rewrite buttons. */
  readonly footerTools?: (scene: SceneBookEntry) => ComponentChildren;
}

export interface SceneBookWindowProps {
  readonly book: SceneBook;
  readonly aiTasks: AiTaskSlot;
  readonly spellcheck: boolean;
  readonly language: string;
  readonly onPlay?: () => void;
  /** Opens the help at the scene book's section; without it there is no help button. */
  readonly openHelp?: () => void;
  readonly slots?: SceneBookSlots;
}

export function SceneBookWindow(props: SceneBookWindowProps) {
  const { book, slots = {} } = props;
  if (!book.sceneBookOpen.value) return null;
  const ui = book.uiStrings.value;
  const selected = book.selectedScene.value;
  return (
    <div class="modal-overlay">
      <div
        class="modal-content scene-book-modal fixed-action-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="scene_book_heading"
      >
        <div class="dialog-topbar menu-title-row">
          <h2 id="scene_book_heading">{ui.bookTitle}</h2>
          <div class="dialog-header-actions">
            {props.openHelp && (
              <button type="button" class="context-help-button" onClick={props.openHelp}>
                {ui.helpTopic}
              </button>
            )}
            <button
              type="button"
              class="btn-send dialog-save-close"
              disabled={!book.canClose.value}
              onClick={() => void book.closeSceneBook()}
            >
              {ui.saveClose}
            </button>
          </div>
        </div>
        <div class="scene-book-body">
          <div class="scene-book-list">
            <button
              type="button"
              class="settings-btn accent scene-book-new"
              onClick={() => void book.createScene()}
            >
              {ui.newScene}
            </button>
            {book.sceneBook.value.map((scene) => (
              <button
                key={scene.id}
                type="button"
                class={`scene-book-item${scene.id === selected?.id ? " selected" : ""}`}
                aria-current={scene.id === selected?.id}
                onClick={() => {
                  book.selectScene(scene.id);
                }}
              >
                {scene.title}
              </button>
            ))}
          </div>
          <div class="scene-book-editor">
            <AiTaskProgress
              slot={props.aiTasks}
              kinds={["scene-rewrite", "scene-draft"]}
              language={props.language}
              onPlay={props.onPlay}
            />
            {selected ? (
              <SceneEditor key={selected.id} {...props} scene={selected} slots={slots} />
            ) : (
              <p class="muted scene-book-empty">{ui.emptyScene}</p>
            )}
          </div>
        </div>
      </div>
    </div>
  );
}

interface SceneEditorProps extends SceneBookWindowProps {
  readonly scene: SceneBookEntry;
  readonly slots: SceneBookSlots;
}

function SceneEditor({ book, scene, slots, spellcheck, language }: SceneEditorProps) {
  const ui = book.uiStrings.value;
  const variation = book.drafts.rewrittenText.value;
  return (
    <>
      <label class="setting-group scene-book-title">
        <span class="setting-label">{ui.askSceneName}</span>
        <span class="scene-book-title-row">
          <input
            type="text"
            class="settings-select"
            value={scene.title}
            onInput={(event) => {
              book.setTitle(scene.id, event.currentTarget.value);
            }}
          />
          <button
            type="button"
            class="settings-btn danger-outline"
            onClick={() => void book.deleteScene()}
          >
            {ui.delScene}
          </button>
        </span>
      </label>
      {slots.draftGenerator?.(scene)}
      <textarea
        class="edit-textarea scene-book-content"
        aria-label={ui.bookTitle}
        value={scene.content}
        lang={language}
        spellcheck={spellcheck}
        onInput={(event) => {
          book.setContent(scene.id, event.currentTarget.value);
        }}
      />
      {variation !== "" && (
        <div class="scene-book-variation">
          <strong>{ui.kiVar}</strong>
          <textarea class="edit-textarea scene-book-content" value={variation} readOnly />
          <div class="scene-book-actions">
            <button type="button" class="btn-sm" onClick={book.applyVariation}>
              {ui.applyTxt}
            </button>
            <button type="button" class="btn-sm" onClick={book.copyVariation}>
              {ui.copyTxt}
            </button>
            <button type="button" class="btn-sm" onClick={() => void book.discardVariation()}>
              {ui.discardTxt}
            </button>
          </div>
        </div>
      )}
      <div class="scene-book-actions scene-book-footer">
        {slots.footerTools?.(scene)}
        <button type="button" class="settings-btn compact" onClick={book.copyOriginal}>
          {ui.copyOrig}
        </button>
      </div>
    </>
  );
}
