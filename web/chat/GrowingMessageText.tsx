import { effect, type ReadonlySignal } from "@preact/signals";
import { useLayoutEffect, useRef } from "preact/hooks";
import { createGrowingMessageHtml } from "./growing-message-html";

/** Adds text after a block's last node, into its last text node where it ends in one. */
function appendText(block: HTMLElement, text: string) {
  const last = block.lastChild;
  if (last instanceof Text) last.appendData(text);
  else block.append(text);
}

/**
 * The text of a reply while it streams in. It follows its signal without rendering again: each
 * set of finished lines is a block of its own that stays in the page as it was added, and the
 * open end after them is a block that grows by the streamed text, or is rendered anew where a
 * piece changed its markup. So a piece makes the page lay out the open end's lines only. Blocks
 * that end at a line break show the lines exactly as the one text would. As in every message
 * body, the markup comes only from the escaping renderer.
 */
export function GrowingMessageText(props: { text: ReadonlySignal<string>; language: string }) {
  const { text, language } = props;
  const box = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    const nextStep = createGrowingMessageHtml(language);
    const openEnd = document.createElement("div");
    element.replaceChildren(openEnd);
    return effect(() => {
      const step = nextStep(text.value);
      if (step.restart) element.replaceChildren(openEnd);
      if (step.kept !== "") {
        const lines = document.createElement("div");
        lines.innerHTML = step.kept;
        openEnd.before(lines);
      }
      if (step.addedText === null) openEnd.innerHTML = step.open;
      else if (step.addedText !== "") appendText(openEnd, step.addedText);
    });
  }, [text, language]);
  return <div class="message-text" ref={box} />;
}
