import type { ComponentChildren } from "preact";
import { useEffect } from "preact/hooks";
import { AppDialogView, type AppDialogService } from "../dialogs";
import { LanguagePicker } from "../i18n";
import type { ShellPage } from "./shell-page";

interface PageRootProps {
  page: ShellPage;
  dialogs: AppDialogService;
  /** The picker's choice (the language feature's `switchLanguage`). */
  onLanguageChosen: (code: string) => void;
  /** The features' views, in the page's order after the shell's overlays. */
  children?: ComponentChildren;
}

/** The page component: starts the page when mounted and tears it down when removed. */
export function PageRoot({ page, dialogs, onLanguageChosen, children }: PageRootProps) {
  useEffect(() => {
    void page.startApp();
    return page.stopApp;
  }, [page]);
  return (
    <main class="app-frame">
      <AppDialogView dialogs={dialogs} />
      {page.state.shell.languagePickerOpen.value && <LanguagePicker onChoose={onLanguageChosen} />}
      {children}
    </main>
  );
}
