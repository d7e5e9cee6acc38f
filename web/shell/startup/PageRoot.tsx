import type { ComponentChildren } from "preact";
import { useEffect } from "preact/hooks";
import type { ShellPage } from "./shell-page";

/**
 * The page component: starts the page when mounted and tears it down when removed. The
 * features' views (language picker, dialogs, screens) are placed inside it.
 */
export function PageRoot({ page, children }: { page: ShellPage; children?: ComponentChildren }) {
  useEffect(() => {
    void page.startApp();
    return page.stopApp;
  }, [page]);
  return <main class="app-frame">{children}</main>;
}
