import { useEffect } from "preact/hooks";
import {
  ChatScreenDialogs,
  InputModeSetupScreen,
  ProfileEditorDialog,
  SelectionMenuBackdrop,
} from "../../chat";
import { AppContainer } from "../../shell/appearance";
import { loadInIdleTime, OnFirstUse } from "../../shell/on-first-use";
import { ProtectionDialog } from "../../shell/protection";
import { PageRoot } from "../startup";
import type { ZantoPage } from "./create-page";
import { ChatListLayer } from "./ChatListLayer";
import { PageFrame } from "./PageFrame";
import { workspaceViews } from "./workspace-views-part";

/** The whole page: the frame in its appearance, the shell's overlays and the window keys. */
export function Page({ page }: { page: ZantoPage }) {
  const { state } = page;
  const { workspaces } = state;
  useEffect(() => page.keys.listen(window), [page]);
  useEffect(() => {
    loadInIdleTime([workspaceViews]);
  }, []);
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
        <OnFirstUse part={workspaceViews} isOpen={() => writingToolOpen(page)}>
          {(views) => <views.WritingToolDialogs page={page} />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => workspaces.loreBookOpen.value}>
          {(views) => <views.LoreBookView page={page} />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => workspaces.sceneBookOpen.value}>
          {(views) => <views.SceneBookView page={page} />}
        </OnFirstUse>
        <OnFirstUse
          part={workspaceViews}
          isOpen={() => workspaces.systemMonitorOpen.value || workspaces.aiConfigOpen.value}
        >
          {(views) => <views.AiScreens page={page} />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => page.ai.games.waitingGamesOpen.value}>
          {(views) => <views.WaitingGames page={page} />}
        </OnFirstUse>
        {state.shell.inputModeSetupPending.value && !state.shell.languagePickerOpen.value && (
          <InputModeSetupScreen
            language={state.shell.lang.value}
            onChoose={(mode) => void page.inputMode.chooseInputMode(mode)}
          />
        )}
        <OnFirstUse part={workspaceViews} isOpen={() => workspaces.imageDialogOpen.value}>
          {(views) => <views.PictureDialog page={page} />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => workspaces.ttsSettingsOpen.value}>
          {(views) => <views.SpeechSettings page={page} />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => workspaces.storylineOpen.value}>
          {(views) => <views.Storyline page={page} />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => workspaces.theaterOpen.value}>
          {(views) => <views.Theater page={page} />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => workspaces.helpOpen.value}>
          {(views) => <views.Help page={page} />}
        </OnFirstUse>
        <ProtectionDialog protection={page.protection} />
      </PageRoot>
    </AppContainer>
  );
}

function writingToolOpen({ state }: ZantoPage): boolean {
  const { draftEnhancerOpen, messageRewriteOpen, proofreaderOpen } = state.dialogFlags;
  return draftEnhancerOpen.value || messageRewriteOpen.value || proofreaderOpen.value;
}
