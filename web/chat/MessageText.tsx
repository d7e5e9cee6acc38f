import { memo } from "preact/compat";
import { renderMessageHtml, type MessageHtmlOptions } from "./message-html";

/**
 * A message body. The markup comes only from the escaping renderer, and it is rebuilt only when
 * the text or its options change, not when the list around it renders.
 */
export const MessageText = memo(function MessageText(props: MessageHtmlOptions & { text: string }) {
  const { text, ...options } = props;
  const html = renderMessageHtml(text, options);
  if (!html) return null;
  return <div class="message-text" dangerouslySetInnerHTML={{ __html: html }} />;
});
