import { useTransport } from "../../shell/bridge";
import {
  createFakeTransport,
  type FakeHandler,
  type FakeTransport,
} from "../../shell/fake-transport";
import type { AppWindow } from "../startup";
import { createPage, type ZantoPage } from "./create-page";
import { workspaceViews } from "./workspace-views-part";

// The whole page as the window makes it, over an in-memory native side, for the tests of what
// the page's features do together.

/** A window that answers every request at once and does nothing. */
export function quietAppWindow(overrides: Partial<AppWindow> = {}): AppWindow {
  return {
    onCloseRequested: () => Promise.resolve(() => undefined),
    destroy: () => Promise.resolve(),
    show: () => Promise.resolve(),
    setFocus: () => Promise.resolve(),
    setTheme: () => Promise.resolve(),
    setFullscreen: () => Promise.resolve(),
    ...overrides,
  };
}

/** A page over a fake native side answering `handlers`, its state loaded as after a start. */
export function madePage(
  handlers: Record<string, FakeHandler>,
  window: AppWindow = quietAppWindow(),
): { page: ZantoPage; transport: FakeTransport } {
  const transport = createFakeTransport(handlers);
  useTransport(transport);
  const page = createPage(window, workspaceViews.load);
  page.state.shell.stateLoaded.value = true;
  return { page, transport };
}
