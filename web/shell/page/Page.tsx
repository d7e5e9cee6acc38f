import { useEffect } from "preact/hooks";
import { AiScreensLayer } from "../../ai";
import { PageRoot } from "../startup";
import type { ZantoPage } from "./create-page";
import { FatalScreen } from "./FatalScreen";
import { ServerControls } from "./ServerControls";

// Reading a reply aloud needs the speech feature, which this version does not have.
const nothing = () => undefined;

/** The whole page: the shell's start-up and overlays, the window keys and the blocking screen. */
export function Page({ page }: { page: ZantoPage }) {
  useEffect(() => page.keys.listen(window), [page]);
  return (
    <PageRoot
      page={page.shell}
      dialogs={page.dialogs}
      onLanguageChosen={page.language.choice.switchLanguage}
    >
      <ServerControls state={page.state} ai={page.ai} aiScreens={page.aiScreens} />
      <AiScreensLayer
        ai={page.ai}
        screens={page.aiScreens}
        language={page.state.shell.lang}
        openChatTitle={page.openChatTitle}
        onPlay={nothing}
      />
      <FatalScreen text={page.gate.fatalText} />
    </PageRoot>
  );
}
