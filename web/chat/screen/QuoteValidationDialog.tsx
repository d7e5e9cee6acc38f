import { useEffect, useRef } from "preact/hooks";
import { fillPlaceholders } from "../../shell/i18n";
import type { ChatScreen } from "./chat-screen-model";
import { problemPosition, problemPreview, problemSelection } from "./quote-problem-view";
import { quoteValidationTexts } from "./quote-validation-texts";

// The question before a turn with an unbalanced quotation is sent: correct it, send it as it
// stands, or keep it in the input.

export function QuoteValidationDialog({ screen }: { screen: ChatScreen }) {
  if (!screen.deps.cells.quoteValidationOpen.value) return null;
  return <OpenDialog screen={screen} />;
}

function OpenDialog({ screen }: { screen: ChatScreen }) {
  const { quotes, deps } = screen;
  const editor = useRef<HTMLTextAreaElement>(null);
  const texts = quoteValidationTexts(deps.sources.language.value);
  const text = quotes.draft.value;
  const problems = quotes.problems.value;
  const [first] = problems;
  const blank = text.trim() === "";

  useEffect(() => {
    const element = editor.current;
    const problem = quotes.problems.peek()[0];
    if (!element) return;
    element.focus();
    if (problem) element.setSelectionRange(...problemSelection(quotes.draft.peek(), problem));
  }, [quotes]);

  const position = first ? problemPosition(text, first.index) : null;
  const preview = first ? problemPreview(text, first) : null;
  return (
    <div class="modal-overlay">
      <div
        class="modal-content large-modal quote-validation-modal"
        role="dialog"
        aria-modal="true"
        aria-labelledby="quote-validation-title"
        onKeyDown={(event) => {
          if (event.key === "Enter" && (event.ctrlKey || event.metaKey)) {
            event.preventDefault();
            if (problems.length === 0) quotes.correctAndContinue();
          }
        }}
      >
        <h2 id="quote-validation-title">{texts.title}</h2>
        <p class="muted">{texts.description}</p>
        {first && position && preview ? (
          <div class="quote-problem" role="alert">
            <p>{first.kind === "unclosed" ? texts.unclosed : texts.mismatched}</p>
            <p class="muted small">
              {fillPlaceholders(texts.position, { ...position })}
              {problems.length > 1 &&
                ` ${fillPlaceholders(texts.moreProblems, { count: problems.length - 1 })}`}
            </p>
            <p>
              <code>{first.found}</code>
              {first.expected.length > 0 && ` → ${first.expected.join(" / ")}`}
            </p>
            <p class="quote-preview" aria-label={texts.preview}>
              <span class="muted small">{texts.preview}: </span>
              {preview.before}
              <mark>{preview.mark}</mark>
              {preview.after}
              {preview.hint}
            </p>
          </div>
        ) : (
          <p class="quote-balanced">✓ {texts.balanced}</p>
        )}
        <label for="quote-validation-editor">{texts.editorLabel}</label>
        <textarea
          id="quote-validation-editor"
          ref={editor}
          class="edit-textarea"
          spellcheck={deps.cells.spellcheckEnabled.value}
          value={text}
          onInput={(event) => {
            quotes.editDraft(event.currentTarget.value);
          }}
        />
        <div class="dialog-buttons">
          <button type="button" class="btn-sm" onClick={quotes.cancel}>
            {texts.cancel}
          </button>
          {problems.length > 0 && (
            <button type="button" class="btn-sm" disabled={blank} onClick={quotes.continueAnyway}>
              {texts.continueAnyway}
            </button>
          )}
          <button
            type="button"
            class="btn-sm accent"
            disabled={blank || problems.length > 0}
            onClick={quotes.correctAndContinue}
          >
            {texts.correctAndContinue}
          </button>
        </div>
      </div>
    </div>
  );
}
