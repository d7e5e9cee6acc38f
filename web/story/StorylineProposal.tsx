import type { StorylineState } from "../records";
import type { StorylineStrings } from "./storyline-strings";
import { pendingHint, pendingTitle } from "./workspace-status";
import { workspaceTexts } from "./workspace-texts";

interface ProposalProps {
  storyline: StorylineState;
  strings: StorylineStrings;
  language: string;
  onAccept: () => void;
  onDiscard: () => void;
}

/** A proposal the update held back, with the findings that held it. */
export function StorylineProposal({
  storyline,
  strings,
  language,
  onAccept,
  onDiscard,
}: ProposalProps) {
  const reason = storyline.pendingReason;
  const heading = workspaceTexts(language).contradictionHeading;
  return (
    <section class="storyline-proposal">
      <h3>{`⚠️ ${pendingTitle(reason, strings)}`}</h3>
      <p>{pendingHint(reason, strings)}</p>
      <textarea class="edit-textarea storyline-pending" readOnly value={storyline.pendingText} />
      {storyline.warnings.map((warning, index) => (
        <div class="notice warning storyline-finding" key={`${index}-${warning.claim}`}>
          <strong>{heading}</strong>
          <p>
            <span class="storyline-claim">{`„${warning.claim}“`}</span>
            {warning.evidence !== "" && (
              <span class="storyline-evidence">{` ↔ „${warning.evidence}“`}</span>
            )}
          </p>
        </div>
      ))}
      <div class="storyline-proposal-actions">
        <button type="button" class="settings-btn" onClick={onDiscard}>
          {strings.discard}
        </button>
        <button type="button" class="btn-send" onClick={onAccept}>
          {strings.accept}
        </button>
      </div>
    </section>
  );
}
