import { branchTexts } from "./branch-texts";
import { type ChatMessage, messageVariants } from "../records";
import { messageViewTexts } from "./message-view-texts";
import { activeVariantIndex } from "./variant-steps";

export interface VariantSwitcherProps {
  message: ChatMessage;
  language: string;
  onStep: (step: -1 | 1) => void;
  onDelete: () => void;
}

/** Previous and next around "position / count", and deleting the shown reply. */
export function VariantSwitcher({ message, language, onStep, onDelete }: VariantSwitcherProps) {
  const count = messageVariants(message).length;
  if (count < 2) return null;
  const texts = messageViewTexts(language);
  return (
    <div class="variant-switcher" role="group" aria-label={texts.responseVariants}>
      <button
        type="button"
        title={texts.previousVariant}
        aria-label={texts.previousVariant}
        onClick={() => {
          onStep(-1);
        }}
      >
        ‹
      </button>
      <span class="variant-position">
        {activeVariantIndex(message) + 1} / {count}
      </span>
      <button
        type="button"
        title={texts.nextVariant}
        aria-label={texts.nextVariant}
        onClick={() => {
          onStep(1);
        }}
      >
        ›
      </button>
      <button
        type="button"
        class="variant-delete"
        title={branchTexts(language).deleteActiveVariant}
        aria-label={branchTexts(language).deleteActiveVariant}
        onClick={onDelete}
      >
        🗑️
      </button>
    </div>
  );
}
