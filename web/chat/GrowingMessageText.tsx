import { effect, type ReadonlySignal } from "@preact/signals";
import { useLayoutEffect, useRef } from "preact/hooks";
import { createGrowingMessageHtml } from "./growing-message-html";

/**
 * The text of a reply while it streams in. It follows its signal without rendering again: the
 * finished lines stay in the page as they were added, and only the nodes of the open end are
 * replaced. As in every message body, the markup comes only from the escaping renderer.
 */
export function GrowingMessageText(props: { text: ReadonlySignal<string>; language: string }) {
  const { text, language } = props;
  const box = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    const nextStep = createGrowingMessageHtml(language);
    let keptNodes = 0;
    element.textContent = "";
    return effect(() => {
      const step = nextStep(text.value);
      if (step.restart) keptNodes = 0;
      while (element.childNodes.length > keptNodes) element.lastChild?.remove();
      element.insertAdjacentHTML("beforeend", step.kept);
      keptNodes = element.childNodes.length;
      element.insertAdjacentHTML("beforeend", step.open);
    });
  }, [text, language]);
  return <div class="message-text" ref={box} />;
}
