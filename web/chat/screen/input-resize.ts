// The chat input grows with its text between a floor and a ceiling; the ceiling follows the
// window's height within fixed bounds.

export const CHAT_INPUT_MIN_HEIGHT = 60;
export const CHAT_INPUT_MAX_HEIGHT = 260;
const WINDOW_SHARE = 0.32;
const CEILING_FLOOR = 120;

export interface ChatInputHeight {
  readonly heightPx: number;
  /** The text is taller than the ceiling: the box scrolls. */
  readonly scrolls: boolean;
}

/** The box's height for its content's height in a window of the given inner height. */
export function chatInputHeight(windowHeight: number, scrollHeight: number): ChatInputHeight {
  const ceiling = Math.max(
    CEILING_FLOOR,
    Math.min(CHAT_INPUT_MAX_HEIGHT, Math.round(WINDOW_SHARE * windowHeight)),
  );
  const content = Math.max(CHAT_INPUT_MIN_HEIGHT, scrollHeight);
  return { heightPx: Math.min(content, ceiling), scrolls: content > ceiling };
}

export type ResizableInput = Pick<HTMLTextAreaElement, "style" | "scrollHeight">;

export interface InputResize {
  /** Resizes once in the next frame, however often it is called before then. */
  readonly scheduleInputResize: () => void;
  readonly resizeChatInput: () => void;
}

export function createInputResize(
  chatInput: () => ResizableInput | null,
  windowHeight: () => number = () => window.innerHeight,
): InputResize {
  let pendingFrame: number | null = null;
  const resizeChatInput = () => {
    const input = chatInput();
    if (!input) return;
    input.style.height = "auto";
    const { heightPx, scrolls } = chatInputHeight(windowHeight(), input.scrollHeight);
    input.style.height = `${heightPx}px`;
    input.style.overflowY = scrolls ? "auto" : "hidden";
  };
  return {
    resizeChatInput,
    scheduleInputResize: () => {
      if (pendingFrame !== null) cancelAnimationFrame(pendingFrame);
      pendingFrame = requestAnimationFrame(() => {
        pendingFrame = null;
        resizeChatInput();
      });
    },
  };
}
