import { localeTag } from "../shell/i18n";
import { BRANCH_NAME_MAX_CHARS } from "./branching";
import { branchManagerTexts, type BranchManagerTexts } from "./branch-manager-texts";
import { branchTexts } from "./branch-texts";
import { BRANCH_HELP_SECTION, type ChatScreensSources } from "./chat-screens-sources";
import type { ChatRecord } from "./chat-types";
import "./chat-list.css";

function messageCount(count: number, texts: BranchManagerTexts, language: string): string {
  return `${new Intl.NumberFormat(localeTag(language)).format(count)} ${texts.messages}`;
}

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
  const count = (record: ChatRecord) => messageCount(record.messages.length, texts, language);
  const dateTime = (iso: string) =>
    new Date(iso).toLocaleString(localeTag(language), { dateStyle: "medium", timeStyle: "short" });
  const root = views.familyRoot.value;
  const isBranch = chat.branch !== null;
  const siblings = views.branchSiblings.value;
  const checkpoints = [...chat.checkpoints].reverse();
  return (
    <div class="modal-overlay">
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
          <div class="branch-open-chat branch-entry active">
            <span class="branch-kind">{isBranch ? words.branchWord : words.mainPath}</span>
            <strong>{chat.title}</strong>
            <small>{count(chat)}</small>
            {isBranch && (
              <button
                type="button"
                class="btn-sm danger-outline"
                onClick={() => void branches.deleteBranch(chat.id)}
              >
                {texts.deleteBranch}
              </button>
            )}
          </div>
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
          {checkpoints.length === 0 ? (
            <p class="muted">{texts.noCheckpoints}</p>
          ) : (
            <ul class="branch-list">
              {checkpoints.map((checkpoint) => (
                <li key={checkpoint.id} class="branch-entry">
                  <strong>{checkpoint.name}</strong>
                  <small>
                    {messageCount(checkpoint.messages.length, texts, language)} ·{" "}
                    {dateTime(checkpoint.createdAt)}
                  </small>
                  <button
                    type="button"
                    class="btn-sm"
                    onClick={() => {
                      branches.branchFromCheckpoint(checkpoint.id);
                    }}
                  >
                    {texts.openNewBranch}
                  </button>
                  <button
                    type="button"
                    class="btn-sm danger-outline"
                    onClick={() => void branches.deleteCheckpoint(checkpoint.id)}
                  >
                    {words.deleteCheckpoint}
                  </button>
                </li>
              ))}
            </ul>
          )}
          <h3>{texts.relatedBranches}</h3>
          <ul class="branch-list">
            <li class={isBranch ? "branch-entry" : "branch-entry active"}>
              <span class="branch-kind">{words.mainPath}</span>
              <strong>{root?.title ?? chat.title}</strong>
              {isBranch && root && (
                <button
                  type="button"
                  class="btn-sm"
                  onClick={() => {
                    branches.openBranch(root.id);
                  }}
                >
                  {texts.open}
                </button>
              )}
            </li>
            {siblings.map((sibling) => (
              <li key={sibling.id} class="branch-entry">
                <strong>{sibling.title}</strong>
                <small>{count(sibling)}</small>
                <button
                  type="button"
                  class="btn-sm"
                  onClick={() => {
                    branches.openBranch(sibling.id);
                  }}
                >
                  {texts.open}
                </button>
                <button
                  type="button"
                  class="btn-sm danger-outline"
                  onClick={() => void branches.deleteBranch(sibling.id)}
                >
                  {texts.deleteBranch}
                </button>
              </li>
            ))}
          </ul>
          {siblings.length === 0 && !isBranch && <p class="muted">{texts.noOtherBranches}</p>}
        </div>
      </div>
    </div>
  );
}
