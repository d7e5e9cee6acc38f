import { localeTag } from "../shell/i18n";
import type { BranchActions } from "./branch-actions";
import { branchManagerTexts } from "./branch-manager-texts";
import { branchTexts } from "./branch-texts";
import type { ChatCheckpoint, ChatRecord } from "../records";

// The branch manager's entries: the open chat, its checkpoints and the chats of its family.

interface EntryAction {
  label: string;
  run: () => void;
  danger?: boolean;
}

export interface BranchEntryProps {
  kind?: string;
  title: string;
  detail?: string;
  active?: boolean;
  actions: readonly EntryAction[];
}

export function BranchEntry({ kind, title, detail, active = false, actions }: BranchEntryProps) {
  return (
    <li class={active ? "branch-entry active" : "branch-entry"}>
      {kind !== undefined && <span class="branch-kind">{kind}</span>}
      <strong>{title}</strong>
      {detail !== undefined && <small>{detail}</small>}
      {actions.map((action) => (
        <button
          key={action.label}
          type="button"
          class={action.danger ? "btn-sm danger-outline" : "btn-sm"}
          onClick={action.run}
        >
          {action.label}
        </button>
      ))}
    </li>
  );
}

/** "12 Nachrichten" in the interface's number format. */
export function messageCountText(count: number, language: string): string {
  const number = new Intl.NumberFormat(localeTag(language)).format(count);
  return `${number} ${branchManagerTexts(language).messages}`;
}

interface ListProps {
  language: string;
  branches: BranchActions;
}

/** The open chat's checkpoints, newest first. */
export function CheckpointList({
  language,
  branches,
  checkpoints,
}: ListProps & { checkpoints: readonly ChatCheckpoint[] }) {
  const texts = branchManagerTexts(language);
  if (checkpoints.length === 0) return <p class="muted">{texts.noCheckpoints}</p>;
  const created = (iso: string) =>
    new Date(iso).toLocaleString(localeTag(language), { dateStyle: "medium", timeStyle: "short" });
  return (
    <ul class="branch-list">
      {[...checkpoints].reverse().map((checkpoint) => (
        <BranchEntry
          key={checkpoint.id}
          title={checkpoint.name}
          detail={`${messageCountText(checkpoint.messages.length, language)} · ${created(checkpoint.createdAt)}`}
          actions={[
            {
              label: texts.openNewBranch,
              run: () => {
                branches.branchFromCheckpoint(checkpoint.id);
              },
            },
            {
              label: branchTexts(language).deleteCheckpoint,
              run: () => void branches.deleteCheckpoint(checkpoint.id),
              danger: true,
            },
          ]}
        />
      ))}
    </ul>
  );
}

/** The family's main path, then the open chat's sibling branches. */
export function RelatedBranchList({
  language,
  branches,
  chat,
  root,
  siblings,
}: ListProps & { chat: ChatRecord; root: ChatRecord | null; siblings: readonly ChatRecord[] }) {
  const texts = branchManagerTexts(language);
  const isBranch = chat.branch !== null;
  const open = (id: string) => ({
    label: texts.open,
    run: () => {
      branches.openBranch(id);
    },
  });
  return (
    <>
      <ul class="branch-list">
        <BranchEntry
          kind={branchTexts(language).mainPath}
          title={root?.title ?? chat.title}
          active={!isBranch}
          actions={isBranch && root ? [open(root.id)] : []}
        />
        {siblings.map((sibling) => (
          <BranchEntry
            key={sibling.id}
            title={sibling.title}
            detail={messageCountText(sibling.messages.length, language)}
            actions={[
              open(sibling.id),
              {
                label: texts.deleteBranch,
                run: () => void branches.deleteBranch(sibling.id),
                danger: true,
              },
            ]}
          />
        ))}
      </ul>
      {siblings.length === 0 && !isBranch && <p class="muted">{texts.noOtherBranches}</p>}
    </>
  );
}
