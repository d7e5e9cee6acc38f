import { AiTaskProgress } from "../ai/workspaces";
import { countWords, type ChatRecord } from "../records";
import { summaryTargetWords } from "./storyline-budgets";
import { STORYLINE_TEXT_MAX_CHARS } from "./storyline-records";
import { isStorylineUsable } from "./storyline-usable";
import type { StorylineWorkspaceSources } from "./storyline-workspace-sources";
import { StorylineProposal } from "./StorylineProposal";
import { StorylineStatusBlocks } from "./StorylineStatusBlocks";
import { draftStatisticsText } from "./workspace-texts";
import "./storyline-workspace.css";

function TextField({ sources, chat }: { sources: StorylineWorkspaceSources; chat: ChatRecord }) {
  const { model, workspace } = sources;
  const strings = sources.strings.value;
  const language = sources.language.value;
  const draft = model.draft.value;
  const target = summaryTargetWords(sources.settings.value.detailLevel, chat, sources.limits.value);
  return (
    <section class="storyline-text">
      <div class="storyline-text-head">
        <label for="storyline_draft">{strings.current}</label>
        <span class="storyline-statistics" title={strings.characterLimitHint}>
          {draftStatisticsText(draft.length, countWords(draft), target, language)}
        </span>
      </div>
      <textarea
        id="storyline_draft"
        class="edit-textarea storyline-draft"
        maxLength={STORYLINE_TEXT_MAX_CHARS}
        placeholder={strings.empty}
        lang={language}
        spellcheck={sources.spellcheck.value}
        disabled={workspace.updatingShownChat.value}
        value={draft}
        onInput={(event) => {
          model.draft.value = event.currentTarget.value;
        }}
      />
    </section>
  );
}

function Footer({ sources, chat }: { sources: StorylineWorkspaceSources; chat: ChatRecord }) {
  const { workspace } = sources;
  const strings = sources.strings.value;
  const updating = workspace.updatingShownChat.value;
  const blocked =
    !sources.settings.value.enabled ||
    sources.activityKind.value !== "" ||
    updating ||
    chat.storyline.pendingText !== "";
  return (
    <div class="storyline-footer">
      <button
        type="button"
        class="settings-btn danger-outline"
        disabled={updating}
        onClick={() => void workspace.clearStoryline()}
      >
        {strings.clear}
      </button>
      {chat.storyline.history.length > 0 && (
        <button
          type="button"
          class="settings-btn"
          disabled={updating}
          onClick={workspace.restorePreviousStoryline}
        >
          {`↶ ${strings.restorePrevious}`}
        </button>
      )}
      <button
        type="button"
        class="btn-send"
        disabled={blocked}
        onClick={() => void workspace.updateStorylineFromWorkspace("force")}
      >
        {strings.updateNow}
      </button>
      <button
        type="button"
        class="settings-btn"
        disabled={blocked}
        onClick={() => void workspace.updateStorylineFromWorkspace("rebuild")}
      >
        {strings.rebuild}
      </button>
    </div>
  );
}

/** The window in which the user reads, corrects and updates one chat's story so far. */
export function StorylineWorkspace({ sources }: { sources: StorylineWorkspaceSources }) {
  const { workspace, model } = sources;
  const chat = workspace.shownChat.value;
  if (!sources.open.value || !chat) return null;
  const strings = sources.strings.value;
  const language = sources.language.value;
  const updating = workspace.updatingShownChat.value;
  const usable = isStorylineUsable(chat, {
    settings: sources.settings.value,
    language,
    limits: sources.limits.value,
  });
  const notice = model.notice.value;
  return (
    <div class="modal-overlay">
      <div
        class="modal-content large-modal storyline-modal fixed-action-dialog storyline-workspace"
        role="dialog"
        aria-modal="true"
        aria-labelledby="storyline_title"
      >
        <div class="dialog-topbar menu-title-row">
          <div>
            <h2 id="storyline_title">{strings.title}</h2>
            <p class="storyline-header-line">{sources.headerLine.value}</p>
          </div>
          <div class="dialog-header-actions">
            <button
              type="button"
              class="btn-send dialog-save-close"
              disabled={updating}
              onClick={workspace.closeStoryline}
            >
              {sources.saveCloseLabel.value}
            </button>
          </div>
        </div>
        <div class="dialog-scroll-body storyline-body">
          <p class="muted storyline-description">{strings.description}</p>
          <AiTaskProgress
            slot={sources.slot}
            kinds={["storyline"]}
            language={language}
            active={updating}
            detailSuffix={model.progressText.value}
            onPlay={sources.openWaitingGames}
          />
          <StorylineStatusBlocks sources={sources} chat={chat} usable={usable} />
          {chat.storyline.pendingText !== "" && (
            <StorylineProposal
              storyline={chat.storyline}
              strings={strings}
              language={language}
              onAccept={workspace.acceptPendingStoryline}
              onDiscard={workspace.discardPendingStoryline}
            />
          )}
          <TextField sources={sources} chat={chat} />
          {notice !== "" && <p class="storyline-notice">{notice}</p>}
          <Footer sources={sources} chat={chat} />
        </div>
      </div>
    </div>
  );
}
