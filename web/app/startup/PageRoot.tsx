import type { ComponentChildren } from "preact";
import { useEffect } from "preact/hooks";
import { AppDialogView, type AppDialogService } from "../../shell/dialogs";
import { LanguagePicker } from "../../shell/i18n";
import type { ShellPage } from "./shell-page";

interface PageRootProps {
  page: ShellPage;
  dialogs: AppDialogService;
  /** The picker's choice (the language feature's `switchLanguage`). */
  onLanguageChosen: (code: string) => Promise<void>;
  /** The features' views; the shell's overlays follow them. */
  children?: ComponentChildren;
}

/**
 * Starts the page when mounted and tears it down when removed; draws the shell's own overlays
 * beside the features' views, inside whatever element holds the page.
 */
export function PageRoot({ page, dialogs, onLanguageChosen, children }: PageRootProps) {
  useEffect(() => {
    void page.startApp();
    return page.stopApp;
  }, [page]);
  return (
    <>
      {children}
      {page.state.shell.languagePickerOpen.value && <LanguagePicker onChoose={onLanguageChosen} />}
      <AppDialogView dialogs={dialogs} />
    </>
  );
}
