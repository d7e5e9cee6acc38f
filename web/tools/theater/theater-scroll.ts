// Following the newest output of the stage history, and jumping to a turn.
import { signal } from "@preact/signals";
import { after } from "../../shell/clock";

/** What the scroll logic needs of the history element. */
export interface HistoryElement {
  scrollTop: number;
  scrollHeight: number;
  querySelector(selector: string): { offsetTop: number } | null;
  scrollTo(options: { top: number; behavior?: "smooth" | "auto" }): void;
}

const PAUSE_AFTER_PX = 4;
const CARD_MARGIN_PX = 12;

export function createTheaterScroll(isAutoRunning: () => boolean) {
  const theaterFollowPaused = signal(false);
  const lastTheaterScrollTop = signal(0);
  let history: HistoryElement | null = null;
  /** Scrolls the history so a turn not drawn yet gets drawn; false when it is unknown. */
  let revealTurn: (turnId: string) => boolean = () => false;

  /** Runs once the view has drawn the latest change. */
  const afterUpdate = (step: (element: HistoryElement) => void) => {
    after(0, () => {
      if (history !== null) step(history);
    });
  };

  function onTheaterHistoryScroll() {
    if (history === null) return;
    const top = history.scrollTop;
    if (isAutoRunning() && top < lastTheaterScrollTop.peek() - PAUSE_AFTER_PX) {
      theaterFollowPaused.value = true;
    }
    lastTheaterScrollTop.value = top;
  }

  function scrollTheaterToEnd(force = false) {
    afterUpdate((element) => {
      if (!force && isAutoRunning() && theaterFollowPaused.peek()) return;
      element.scrollTop = element.scrollHeight;
      lastTheaterScrollTop.value = element.scrollTop;
    });
  }

  const findCard = (element: HistoryElement, turnId: string) =>
    element.querySelector(`[data-theater-message-id="${CSS.escape(turnId)}"]`);

  function scrollToTheaterMessage(turnId: string) {
    const jump = (element: HistoryElement, card: { offsetTop: number }) => {
      theaterFollowPaused.value = false;
      const top = Math.max(0, card.offsetTop - CARD_MARGIN_PX);
      element.scrollTo({ top, behavior: "smooth" });
      lastTheaterScrollTop.value = top;
    };
    afterUpdate((element) => {
      const card = findCard(element, turnId);
      if (card !== null) {
        jump(element, card);
        return;
      }
      if (!revealTurn(turnId)) return;
      afterUpdate((drawn) => {
        const revealed = findCard(drawn, turnId);
        if (revealed !== null) jump(drawn, revealed);
      });
    });
  }

  return {
    theaterFollowPaused,
    lastTheaterScrollTop,
    attachHistory(
      element: HistoryElement | null,
      reveal: (turnId: string) => boolean = () => false,
    ) {
      history = element;
      revealTurn = reveal;
    },
    historyOffset: () => history?.scrollTop ?? 0,
    /** Puts the drawn history at this offset and follows from there; nothing while not drawn. */
    restoreHistoryOffset: (top: number) => {
      if (history === null) return;
      history.scrollTop = top;
      lastTheaterScrollTop.value = history.scrollTop;
    },
    onTheaterHistoryScroll,
    scrollTheaterToEnd,
    scrollToTheaterMessage,
  };
}

export type TheaterScroll = ReturnType<typeof createTheaterScroll>;
