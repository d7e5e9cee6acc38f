import { useEffect } from "preact/hooks";
import { PageRoot } from "../startup";
import type { ZantoPage } from "./create-page";
import { FatalScreen } from "./FatalScreen";

/** The whole page: the shell's start-up and overlays, the window keys and the blocking screen. */
export function Page({ page }: { page: ZantoPage }) {
  useEffect(() => page.keys.listen(window), [page]);
  return (
    <PageRoot
      page={page.shell}
      dialogs={page.dialogs}
      onLanguageChosen={page.language.choice.switchLanguage}
    >
      <FatalScreen text={page.gate.fatalText} />
    </PageRoot>
  );
}
