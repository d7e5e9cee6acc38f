import type { RunningApp } from "./zanto-app";

// Reading and clicking the window's page by selector, for the application tests.

/** The text of the first element matching `selector`, or null when there is none. */
export const textOf = (app: RunningApp, selector: string) =>
  app.evaluate<string | null>(
    `document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`,
  );

/** The texts of every element matching `selector`, in page order. */
export const textsOf = (app: RunningApp, selector: string) =>
  app.evaluate<string[]>(
    `[...document.querySelectorAll(${JSON.stringify(selector)})].map((e) => e.textContent)`,
  );

/** Clicks the first element matching `selector`. */
export const clickOn = (app: RunningApp, selector: string) =>
  app.evaluate(`document.querySelector(${JSON.stringify(selector)}).click()`);

/** How a button's text is matched to a label: whole, by its beginning, or anywhere in it. */
export type LabelMatch = "is" | "startsWith" | "includes";

/** The click on the button inside `scope` whose text matches `label`, as a page expression. */
const buttonClick = (scope: string, label: string, match: LabelMatch) => {
  const wanted = JSON.stringify(label);
  const test = match === "is" ? `b.textContent === ${wanted}` : `b.textContent.${match}(${wanted})`;
  return `[...document.querySelectorAll(${JSON.stringify(`${scope} button`)})]
    .find((b) => ${test}).click()`;
};

/** Clicks the button inside `scope` whose text matches `label` (exactly, unless told). */
export const clickButtonIn = (
  app: RunningApp,
  scope: string,
  label: string,
  match: LabelMatch = "is",
) => app.evaluate(buttonClick(scope, label, match));

/**
 * Runs `action`, a page statement, once this evaluation has answered. A download opens the
 * window's save dialog, which holds the window's thread until the dialog closes, and with it the
 * answer to an evaluation that started the download, while the test waits for that answer
 * before it answers the dialog.
 */
export const runAfterAnswer = (app: RunningApp, action: string) =>
  app.evaluate(`void setTimeout(() => { ${action}; })`);

/** Clicks like `clickButtonIn` a button that starts a download (see `runAfterAnswer`). */
export const clickDownloadButtonIn = (app: RunningApp, scope: string, label: string) =>
  runAfterAnswer(app, buttonClick(scope, label, "is"));

/** Clicks like `clickButtonIn`, as the user's own action: a file chooser opens only on one. */
export async function pressButtonIn(
  app: RunningApp,
  scope: string,
  label: string,
  match: LabelMatch = "is",
) {
  const { exceptionDetails } = await app.page.Runtime.evaluate({
    expression: buttonClick(scope, label, match),
    userGesture: true,
  });
  if (exceptionDetails) throw new Error(exceptionDetails.text);
}

/** Puts `value` into the field `selector` as typing does; `event` is "input" or "change". */
export const fillIn = (app: RunningApp, selector: string, value: string, event = "input") =>
  app.evaluate(`(() => {
    const field = document.querySelector(${JSON.stringify(selector)});
    field.value = ${JSON.stringify(value)};
    field.dispatchEvent(new Event(${JSON.stringify(event)}, { bubbles: true }));
  })()`);

/**
 * The queries above over the window that `current` answers at each call, for a test file whose
 * window is started again between its tests.
 */
export function pageQueries(current: () => RunningApp) {
  return {
    text: (selector: string) => textOf(current(), selector),
    texts: (selector: string) => textsOf(current(), selector),
    click: (selector: string) => clickOn(current(), selector),
    fill: (selector: string, value: string, event?: string) =>
      fillIn(current(), selector, value, event),
  };
}

/**
 * Clicks the middle of the first element matching `selector` with the mouse, as the user does,
 * scrolled into view first: unlike `clickOn`, the page takes it for the user's own gesture
 * (copying needs one).
 */
export async function mouseClickOn(app: RunningApp, selector: string): Promise<void> {
  const { x, y } = await app.evaluate<{ x: number; y: number }>(`(() => {
    const element = document.querySelector(${JSON.stringify(selector)});
    element.scrollIntoView({ block: "center" });
    const box = element.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  })()`);
  for (const type of ["mousePressed", "mouseReleased"] as const) {
    await app.page.Input.dispatchMouseEvent({ type, x, y, button: "left", clickCount: 1 });
  }
}
