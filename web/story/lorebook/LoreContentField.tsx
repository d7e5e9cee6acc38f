import { useLayoutEffect, useRef } from "preact/hooks";
import { LORE_CONTENT_MAX_CHARS } from "../lore-records";

// The entry's content. The field keeps what is typed itself: a keystroke writes the text to the
// lorebook, and the field's value is written back only when the stored text differs from what
// it last handed over (a draft taken over, a proofread applied, a cut at the limit). Writing a
// long text back on every keystroke would make the page lay it out anew each time.

export interface LoreContentFieldProps {
  readonly content: string;
  readonly lang: string;
  readonly spellcheck: boolean;
  readonly onContent: (text: string) => void;
}

export function LoreContentField({ content, lang, spellcheck, onContent }: LoreContentFieldProps) {
  const fieldRef = useRef<HTMLTextAreaElement>(null);
  const shown = useRef<string | null>(null);
  useLayoutEffect(() => {
    const field = fieldRef.current;
    if (!field || shown.current === content) return;
    field.value = content;
    shown.current = content;
  }, [content]);
  return (
    <textarea
      ref={fieldRef}
      id="lorebook_content"
      class="edit-textarea lorebook-content"
      maxLength={LORE_CONTENT_MAX_CHARS}
      lang={lang}
      spellcheck={spellcheck}
      onInput={(event) => {
        shown.current = event.currentTarget.value;
        onContent(event.currentTarget.value);
      }}
    />
  );
}
