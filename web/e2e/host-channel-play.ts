import type { Page } from "playwright-core";

// The window's web channel played in a browser page: its host object hands every call to a
// binding of the test, which answers as the native side would, with the JSON text of {ok} or
// {error}; a call that takes text answers has a text value answered as the text itself.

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
    const answeredText: Answered[] = [];
    // The parts held ahead of each call, by text: 0 its arguments' JSON, i + 1 its texts[i].
    const held = new Map<number, string[]>();
    const take = (callId: number) => {
      const texts = held.get(callId) ?? [];
      held.delete(callId);
      return texts;
    };
    const call = (callId: number, name: string, argsJson: string, textAnswers: boolean) => {
      void window.zantoHostCall(name, argsJson).then((answer) => {
        const parsed = JSON.parse(answer) as { ok?: unknown };
        const text = textAnswers && typeof parsed.ok === "string" ? parsed.ok : null;
        for (const listener of text === null ? answered : answeredText) {
          listener(callId, text ?? answer);
        }
      });
    };
    const host = {
      invoke: (callId: number, name: string, argsJson: string) => {
        call(callId, name, `${take(callId)[0] ?? ""}${argsJson}`, false);
      },
      invokeAnsweringText: (callId: number, name: string, argsJson: string) => {
        call(callId, name, `${take(callId)[0] ?? ""}${argsJson}`, true);
      },
      holdPart: (callId: number, text: number, part: string) => {
        const texts = held.get(callId) ?? [];
        texts[text] = (texts[text] ?? "") + part;
        held.set(callId, texts);
      },
      // The window hands the texts, their held parts ahead, to the command as its argument "texts".
      invokeWithTexts: (callId: number, name: string, argsJson: string, lastParts: string[]) => {
        const parts = take(callId);
        const texts = lastParts.map((part, index) => (parts[index + 1] ?? "") + part);
        const args = { ...(JSON.parse(`${parts[0] ?? ""}${argsJson}`) as object), texts };
        call(callId, name, JSON.stringify(args), true);
      },
      // The window reads the file behind the object URL itself, as the command's one text.
      invokeWithFile: (callId: number, name: string, argsJson: string, fileAddress: string) => {
        const parts = take(callId);
        void fetch(fileAddress)
          .then((response) => response.text())
          .then((text) => {
            const args = {
              ...(JSON.parse(`${parts[0] ?? ""}${argsJson}`) as object),
              texts: [text],
            };
            call(callId, name, JSON.stringify(args), true);
          });
      },
      answered: { connect: (listener: Answered) => answered.push(listener) },
      answeredText: { connect: (listener: Answered) => answeredText.push(listener) },
      // Answers come whole here, however long: the window would have the page fetch long ones.
      answeredTextAt: { connect: () => undefined },
      windowEvent: { connect: () => undefined },
    };
    // The page creates the channel with `new`, which a plain function serves.
    function QWebChannel(_transport: unknown, ready: (channel: unknown) => void) {
      ready({ objects: { host } });
    }
    Object.assign(window, { qt: { webChannelTransport: {} }, QWebChannel });
  });
}
