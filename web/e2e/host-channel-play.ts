import type { Page } from "playwright-core";

// The window's web channel played in a browser page: its host object hands every call to a
// binding of the test, which answers as the native side would, with the JSON text of {ok} or
// {error}.

declare global {
  interface Window {
    zantoHostCall: (name: string, argsJson: string) => Promise<string>;
  }
}

export async function playHostChannel(
  page: Page,
  answer: (name: string, args: Record<string, unknown>) => string,
): Promise<void> {
  await page.exposeFunction("zantoHostCall", (name: string, argsJson: string) =>
    answer(name, JSON.parse(argsJson) as Record<string, unknown>),
  );
  await page.addInitScript(() => {
    type Answered = (callId: number, answerJson: string) => void;
    const answered: Answered[] = [];
    const host = {
      invoke(callId: number, name: string, argsJson: string) {
        void window.zantoHostCall(name, argsJson).then((answer) => {
          for (const listener of answered) listener(callId, answer);
        });
      },
      answered: { connect: (listener: Answered) => answered.push(listener) },
      windowEvent: { connect: () => undefined },
    };
    // The page creates the channel with `new`, which a plain function serves.
    function QWebChannel(_transport: unknown, ready: (channel: unknown) => void) {
      ready({ objects: { host } });
    }
    Object.assign(window, { qt: { webChannelTransport: {} }, QWebChannel });
  });
}
