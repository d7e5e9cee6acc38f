import { useEffect } from "preact/hooks";
import { InputModeSetupScreen, replyTurnCode, SelectionMenuBackdrop } from "../../chat";
import { AppContainer } from "../../shell/appearance";
import { BusyOverlayView } from "../../shell/dialogs";
import { loadInIdleTime, OnFirstUse } from "../../shell/on-first-use";
import { ProtectionDialog } from "../../shell/protection";
import { PageRoot } from "../startup";
import type { ZantoPage } from "./create-page";
import { PageFrame } from "./PageFrame";
import { workspaceViews } from "./workspace-views-part";

/** The whole page: the frame in its appearance, the shell's overlays and the window keys. */
export function Page({ page }: { page: ZantoPage }) {
  const { state } = page;
  const { workspaces } = state;
  useEffect(() => page.keys.listen(window), [page]);
  useEffect(() => {
    loadInIdleTime([
      replyTurnCode,
      page.services.speech.code,
      workspaceViews,
      page.storyline.code,
      page.writing.code,
      page.theater.code,
      page.loreOnline.code,
      page.backup.code,
    ]);
  }, [page]);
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
        <OnFirstUse part={workspaceViews} isOpen={() => chatDialogOpen(page)}>
          {(views) => <views.ChatDialogs page={page} />}
        </OnFirstUse>
        <SelectionMenuBackdrop panel={page.profilePanel} />
        <OnFirstUse part={workspaceViews} isOpen={() => chatListDialogOpen(page)}>
          {(views) => <views.ChatListDialogs page={page} />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => page.profileEditor.edited.value !== null}>
          {(views) => <views.ProfileEditor page={page} />}
        </OnFirstUse>
        <OnFirstUse part={page.writing.code} isOpen={() => writingToolOpen(page)}>
          {(tools) => <tools.Dialogs />}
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
        <OnFirstUse part={page.storyline.code} isOpen={() => workspaces.storylineOpen.value}>
          {(storyline) => <storyline.View />}
        </OnFirstUse>
        <OnFirstUse part={page.theater.code} isOpen={() => workspaces.theaterOpen.value}>
          {(theater) => <theater.View />}
        </OnFirstUse>
        <OnFirstUse part={workspaceViews} isOpen={() => workspaces.helpOpen.value}>
          {(views) => <views.Help page={page} />}
        </OnFirstUse>
        <BusyOverlayView busy={page.busyOverlay} />
        <ProtectionDialog protection={page.protection} />
      </PageRoot>
    </AppContainer>
  );
}

function chatDialogOpen({ state }: ZantoPage): boolean {
  const { insertPlayerMessageOpen, quoteValidationOpen } = state.dialogFlags;
  return insertPlayerMessageOpen.value || quoteValidationOpen.value;
}

function chatListDialogOpen({ chatList }: ZantoPage): boolean {
  const { list, branchManager } = chatList.sources.cells;
  return (
    list.newChatDialogOpen.value ||
    list.freeChatSettingsOpen.value ||
    list.overviewOpen.value ||
    branchManager.open.value
  );
}

function writingToolOpen({ state }: ZantoPage): boolean {
  const { draftEnhancerOpen, messageRewriteOpen, proofreaderOpen } = state.dialogFlags;
  return draftEnhancerOpen.value || messageRewriteOpen.value || proofreaderOpen.value;
}
