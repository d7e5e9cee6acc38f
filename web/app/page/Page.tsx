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
import {
  DraftEnhancerDialog,
  ImageDialog,
  MessageRewriteDialog,
  ProofreaderDialog,
  SpeechSettingsDialog,
  TheaterWorkspace,
} from "../../tools";
import { StorylineWorkspace } from "../../story";
import { HelpDialog } from "../../shell/help";
import { ProtectionDialog } from "../../shell/protection";
import { LoreBookWorkspace } from "../../story/lorebook";
import { SceneBookWindow } from "../../story/scene-book";
import { PageRoot } from "../startup";
import type { ZantoPage } from "./create-page";
import { ChatListLayer } from "./ChatListLayer";
import { PageFrame } from "./PageFrame";
import { loreOnlineSlots } from "./lore-online-slots";
import { loreBookToolSlots, sceneBookToolSlots } from "./story-book-tool-slots";

/** The whole page: the frame in its appearance, the shell's overlays and the window keys. */
export function Page({ page }: { page: ZantoPage }) {
  const { state } = page;
  const toolViews = { writing: page.writing, state, ui: page.language.uiStrings.value };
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
        {/* The profile editor's voice tools and proofreading. */}
        <ProfileEditorDialog
          editor={page.profileEditor}
          language={state.shell.lang.value}
          tools={{
            voices: page.services.voiceTools,
            proofread: page.writing.profileProofreading.value,
            openHelp: page.help.openHelp,
          }}
        />
        <DraftEnhancerDialog
          open={state.dialogFlags.draftEnhancerOpen.value}
          enhancer={page.writing.enhancer}
          view={page.writing.view}
          activePlayerName={page.writing.activePlayerName.value}
        />
        <MessageRewriteDialog
          open={state.dialogFlags.messageRewriteOpen.value}
          rewrite={page.writing.rewrite}
          view={page.writing.view}
          activePlayerName={page.writing.activePlayerName.value}
        />
        <ProofreaderDialog
          open={state.dialogFlags.proofreaderOpen.value}
          proofreader={page.writing.proofreader}
          view={page.writing.view}
        />
        <LoreBookWorkspace
          book={page.loreBook}
          aiTasks={page.ai.slot}
          saveCloseLabel={page.language.uiStrings.value.saveClose}
          spellcheck={state.layout.spellcheckEnabled.value}
          onPlay={page.ai.games.openWaitingGames}
          openHelp={() => {
            page.help.openHelp("section-6");
          }}
          slots={{
            ...loreBookToolSlots(toolViews),
            ...loreOnlineSlots(page.loreOnline, state.story.activeLoreId.value),
          }}
        />
        <SceneBookWindow
          book={page.sceneBook}
          aiTasks={page.ai.slot}
          spellcheck={state.layout.spellcheckEnabled.value}
          language={state.shell.lang.value}
          onPlay={page.ai.games.openWaitingGames}
          openHelp={() => {
            page.help.openHelp("section-4");
          }}
          slots={sceneBookToolSlots(toolViews)}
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
          prompts={page.services.picturePrompts}
          slot={page.ai.slot}
          settings={state.tools.sdSettings}
          ui={page.language.uiStrings.value}
          language={state.shell.lang.value}
          remoteHint={page.services.serviceStrings.value.hint}
          koboldReady={page.ai.koboldStatus.value === "ready"}
          spellcheck={state.layout.spellcheckEnabled.value}
          openHelp={() => {
            page.help.openHelp("section-3");
          }}
          openWaitingGames={page.ai.games.openWaitingGames}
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
        <StorylineWorkspace sources={page.storyline.sources} />
        <TheaterWorkspace sources={page.theaterSources} />
        <HelpDialog sources={page.help.sources} />
        <ProtectionDialog protection={page.protection} />
      </PageRoot>
    </AppContainer>
  );
}
