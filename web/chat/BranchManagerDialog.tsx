import { BRANCH_NAME_MAX_CHARS } from "./branching";
import { branchManagerTexts } from "./branch-manager-texts";
import {
  BranchEntry,
  CheckpointList,
  messageCountText,
  RelatedBranchList,
} from "./BranchManagerLists";
import { branchTexts } from "./branch-texts";
import { BRANCH_HELP_SECTION, type ChatScreensSources } from "./chat-screens-sources";
import "./chat-list.css";

/** The open chat's checkpoints and the other chats of its branch family. */
export function BranchManagerDialog({ sources }: { sources: ChatScreensSources }) {
  const { cells, views, actions } = sources;
  const manager = cells.branchManager;
  const chat = views.openChat.value;
  if (!manager.open.value || !chat) return null;
  const language = sources.language.value;
  const texts = branchManagerTexts(language);
  const words = branchTexts(language);
  const branches = actions.branches;
  const isBranch = chat.branch !== null;
  const deleteOpenBranch = {
    label: texts.deleteBranch,
    run: () => void branches.deleteBranch(chat.id),
    danger: true,
  };
  return (
    <div class="modal-overlay nested-modal">
      <div
        class="modal-content branch-manager-modal fixed-action-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="branch_manager_heading"
      >
        <div class="dialog-topbar menu-title-row">
          <h2 id="branch_manager_heading">{words.branchesAndCheckpoints}</h2>
          <div class="dialog-header-actions">
            <button
              type="button"
              class="context-help-button"
              onClick={() => {
                sources.openHelp(BRANCH_HELP_SECTION);
              }}
            >
              {texts.help}
            </button>
            <button type="button" class="settings-btn" onClick={branches.closeBranchManager}>
              {texts.close}
            </button>
          </div>
        </div>
        <div class="dialog-scroll-body">
          <p class="muted">{texts.description}</p>
          <ul class="branch-list">
            <BranchEntry
              kind={isBranch ? words.branchWord : words.mainPath}
              title={chat.title}
              detail={messageCountText(chat.messages.length, language)}
              active
              actions={isBranch ? [deleteOpenBranch] : []}
            />
          </ul>
          <div class="branch-checkpoint-form">
            <label class="setting-label" for="checkpoint_name">
              {texts.checkpointName}
            </label>
            <input
              id="checkpoint_name"
              type="text"
              maxLength={BRANCH_NAME_MAX_CHARS}
              placeholder={texts.checkpointPlaceholder}
              value={manager.checkpointDraft.value}
              onInput={(event) => {
                manager.checkpointDraft.value = event.currentTarget.value;
              }}
              onKeyDown={(event) => {
                if (event.key !== "Enter" || event.isComposing) return;
                event.preventDefault();
                branches.createCheckpoint();
              }}
            />
            <button type="button" class="btn-send" onClick={branches.createCheckpoint}>
              {texts.createCheckpoint}
            </button>
          </div>
          {manager.status.value !== "" && (
            <p class="notice success" role="status">
              ✓ {manager.status.value}
            </p>
          )}
          <h3>{words.checkpointsInThisChat}</h3>
          <CheckpointList language={language} branches={branches} checkpoints={chat.checkpoints} />
          <h3>{texts.relatedBranches}</h3>
          <RelatedBranchList
            language={language}
            branches={branches}
            chat={chat}
            root={views.familyRoot.value}
            siblings={views.branchSiblings.value}
          />
        </div>
      </div>
    </div>
  );
}
