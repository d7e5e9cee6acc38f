import { useEffect } from "preact/hooks";
import { AiScreensLayer } from "../../ai";
import {
  ChatScreenDialogs,
  InputModeSetupScreen,
  ProfileEditorDialog,
  SelectionMenuBackdrop,
} from "../../chat";
import { AppContainer } from "../../shell/appearance";
import { ProtectionDialog } from "../../shell/protection";
import { PageRoot } from "../startup";
import type { ZantoPage } from "./create-page";
import { ChatListLayer } from "./ChatListLayer";
import { PageFrame } from "./PageFrame";

// Reading a reply aloud needs the speech feature, which this version does not have.
const nothing = () => undefined;

/** The whole page: the frame in its appearance, the shell's overlays and the window keys. */
export function Page({ page }: { page: ZantoPage }) {
  const { state } = page;
  useEffect(() => page.keys.listen(window), [page]);
  useEffect(() => page.protection.listenForActivity(window), [page]);
  return (
    <AppContainer
      appearance={page.appearance}
      cells={state.appearance}
      lang={state.shell.lang}
      spellcheckEnabled={state.layout.spellcheckEnabled}
    >
      <PageRoot
        page={page.shell}
        dialogs={page.dialogs}
        onLanguageChosen={page.language.choice.switchLanguage}
      >
        <PageFrame page={page} />
        <ChatScreenDialogs screen={page.chatScreen} />
        <SelectionMenuBackdrop panel={page.profilePanel} />
        <ChatListLayer sources={page.chatList.sources} />
        {/* Neither speech, proofreading nor help exists in this version: no tool buttons. */}
        <ProfileEditorDialog
          editor={page.profileEditor}
          language={state.shell.lang.value}
          tools={{}}
        />
        <AiScreensLayer
          ai={page.ai}
          screens={page.aiScreens}
          language={state.shell.lang}
          openChatTitle={page.openChatTitle}
          onPlay={nothing}
        />
        {state.shell.inputModeSetupPending.value && !state.shell.languagePickerOpen.value && (
          <InputModeSetupScreen
            language={state.shell.lang.value}
            onChoose={(mode) => void page.inputMode.chooseInputMode(mode)}
          />
        )}
        <ProtectionDialog protection={page.protection} />
      </PageRoot>
    </AppContainer>
  );
}
