import type { RefObject } from "preact";
import { useEffect, useState } from "preact/hooks";
import { observeChatAreaWidth } from "./chat-area-width";

/** The width classes for the chat area behind `ref`; the view adds them to its class list. */
export function useChatAreaWidthClass(ref: RefObject<Element>): string {
  const [widthClass, setWidthClass] = useState("");
  useEffect(() => {
    const element = ref.current;
    return element ? observeChatAreaWidth(element, setWidthClass) : undefined;
  }, [ref]);
  return widthClass;
}
