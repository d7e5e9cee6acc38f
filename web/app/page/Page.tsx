import { useEffect } from "preact/hooks";
import { AiScreensLayer } from "../../ai";
import {
  ChatScreenDialogs,
  InputModeSetupScreen,
  ProfileEditorDialog,
  SelectionMenuBackdrop,
} from "../../chat";
import { GameResultsContext, WaitingGameOverlay } from "../../games";
import { AppContainer } from "../../shell/appearance";
import { ImageDialog, SpeechSettingsDialog } from "../../tools";
import { HelpDialog } from "../../shell/help";
import { ProtectionDialog } from "../../shell/protection";
import { PageRoot } from "../startup";
import type { ZantoPage } from "./create-page";
import { ChatListLayer } from "./ChatListLayer";
import { PageFrame } from "./PageFrame";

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
        {/* Proofreading does not exist in this version: only the voice tools. */}
        <ProfileEditorDialog
          editor={page.profileEditor}
          language={state.shell.lang.value}
          tools={{ voices: page.services.voiceTools }}
        />
        <AiScreensLayer
          ai={page.ai}
          screens={page.aiScreens}
          language={state.shell.lang}
          openChatTitle={page.openChatTitle}
          onPlay={page.ai.games.openWaitingGames}
        />
        <GameResultsContext.Provider value={page.gameResults}>
          <WaitingGameOverlay games={page.ai.games} language={state.shell.lang} />
        </GameResultsContext.Provider>
        {state.shell.inputModeSetupPending.value && !state.shell.languagePickerOpen.value && (
          <InputModeSetupScreen
            language={state.shell.lang.value}
            onChoose={(mode) => void page.inputMode.chooseInputMode(mode)}
          />
        )}
        <ImageDialog
          job={page.services.pictures}
          settings={state.tools.sdSettings}
          ui={page.language.uiStrings.value}
          remoteHint={page.services.serviceStrings.value.hint}
          openHelp={() => {
            page.help.openHelp("section-3");
          }}
        />
        <SpeechSettingsDialog
          open={state.workspaces.ttsSettingsOpen}
          settings={state.tools.ttsSettings}
          speech={page.services.speech}
          ttsOnline={page.aiScreens.control.ttsOnline}
          ui={page.language.uiStrings.value}
          remoteHint={page.services.serviceStrings.value.hint}
          openHelp={() => {
            page.help.openHelp("section-2");
          }}
          saveAndClose={page.closeSpeechSettings}
        />
        <HelpDialog sources={page.help.sources} />
        <ProtectionDialog protection={page.protection} />
      </PageRoot>
    </AppContainer>
  );
}
