import { useComputed } from "@preact/signals";
import { useEffect } from "preact/hooks";
import {
  BranchManagerDialog,
  ChatOverviewDialog,
  ChatScreenDialogs,
  FreeChatSettingsDialog,
  NewChatDialog,
  ProfileEditorDialog,
} from "../../chat";
import { pick } from "../../shell/languages";
import { SecuritySection } from "../../shell/protection";
import { VoiceTypingSettings } from "../../shell/voice-typing";
import { HelpDialog } from "../../shell/help/dialog";
import { AiScreensLayer, HardwarePanel } from "../../ai/workspaces";
import { LoreBookWorkspace, SceneBookWindow } from "../../story/workspaces";
import { EXTERNAL_SERVICE_STRINGS } from "../../tools";
import { ImageDialog, SpeechSettingsDialog } from "../../tools/workspaces";
import { GameResultsContext } from "../../games";
import { WaitingGameOverlay } from "../../games/workspaces";
import { helpContent } from "../help/content";
import { SettingsDialog } from "../settings/dialog";
import type { ZantoPage } from "./create-page";
import { PlayerInputSettings } from "./PlayerInputSettings";
import { loreBookToolSlots, sceneBookToolSlots } from "./story-book-tool-slots";

// The page's workspaces and dialogs, each over the whole page. The page imports this file only
// on first use (see Page.tsx), so none of it is in the first screen's code.

type PageProps = { readonly page: ZantoPage };

function toolViews(page: ZantoPage) {
  return {
    writing: page.writing,
    drafting: page.writing.code.module.value,
    state: page.state,
    ui: page.language.uiStrings.value,
  };
}

/** Opening a story book starts loading its drafting tools, which join it once they are there. */
function useDraftingOnOpen(page: ZantoPage, open: boolean) {
  const { code } = page.writing;
  useEffect(() => {
    if (open) void code.load();
  }, [open, code]);
}

/** The chat list's dialogs: new chat, free-chat settings, branches, overview. */
export function ChatListDialogs({ page }: PageProps) {
  const { sources } = page.chatList;
  return (
    <>
      <NewChatDialog sources={sources} />
      <FreeChatSettingsDialog sources={sources} />
      <BranchManagerDialog sources={sources} />
      <ChatOverviewDialog sources={sources} />
    </>
  );
}

/** The chat screen's own dialogs: inserting the player's message and the quote check. */
export function ChatDialogs({ page }: PageProps) {
  return <ChatScreenDialogs screen={page.chatScreen} />;
}

/** The profile editor with its voice tools and proofreading. */
export function ProfileEditor({ page }: PageProps) {
  return (
    <ProfileEditorDialog
      editor={page.profileEditor}
      language={page.state.shell.lang.value}
      tools={{
        voices: page.services.voiceTools,
        proofread: page.writing.profileProofreading.value,
        openHelp: page.help.openHelp,
      }}
    />
  );
}

/**
 * The lorebook at once; its online view, file buttons, upload buttons and draft generator join
 * it once their code has loaded, which opening the lorebook starts.
 */
export function LoreBookView({ page }: PageProps) {
  const { state } = page;
  const { code } = page.loreOnline;
  const loreOnline = code.module.value;
  const open = state.workspaces.loreBookOpen.value;
  useEffect(() => {
    if (open) void code.load();
  }, [open, code]);
  useDraftingOnOpen(page, open);
  return (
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
        ...loreBookToolSlots(toolViews(page)),
        ...loreOnline?.slots(state.story.activeLoreId.value),
      }}
    />
  );
}

/** The scene book at once; its draft generator and rewrite join it once their code is there. */
export function SceneBookView({ page }: PageProps) {
  const { state } = page;
  useDraftingOnOpen(page, state.workspaces.sceneBookOpen.value);
  return (
    <SceneBookWindow
      book={page.sceneBook}
      aiTasks={page.ai.slot}
      spellcheck={state.layout.spellcheckEnabled.value}
      language={state.shell.lang.value}
      onPlay={page.ai.games.openWaitingGames}
      openHelp={() => {
        page.help.openHelp("section-4");
      }}
      slots={sceneBookToolSlots(toolViews(page))}
    />
  );
}

export function WaitingGames({ page }: PageProps) {
  return (
    <GameResultsContext.Provider value={page.gameResults}>
      <WaitingGameOverlay games={page.ai.games} language={page.state.shell.lang} />
    </GameResultsContext.Provider>
  );
}

export function PictureDialog({ page }: PageProps) {
  const { state } = page;
  return (
    <ImageDialog
      job={page.services.pictures}
      prompts={page.services.picturePrompts}
      slot={page.ai.slot}
      settings={state.tools.sdSettings}
      ui={page.language.uiStrings.value}
      language={state.shell.lang.value}
      remoteHint={pick(EXTERNAL_SERVICE_STRINGS, state.shell.lang.value).hint}
      koboldReady={page.ai.koboldStatus.value === "ready"}
      spellcheck={state.layout.spellcheckEnabled.value}
      openHelp={() => {
        page.help.openHelp("section-3");
      }}
      openWaitingGames={page.ai.games.openWaitingGames}
    />
  );
}

export function SpeechSettings({ page }: PageProps) {
  const { state } = page;
  return (
    <SpeechSettingsDialog
      open={state.workspaces.ttsSettingsOpen}
      settings={state.tools.ttsSettings}
      speech={page.services.speech}
      ttsOnline={page.aiScreens.control.ttsOnline}
      ui={page.language.uiStrings.value}
      remoteHint={pick(EXTERNAL_SERVICE_STRINGS, state.shell.lang.value).hint}
      openHelp={() => {
        page.help.openHelp("section-2");
      }}
      saveAndClose={page.closeSpeechSettings}
    />
  );
}

export function AiScreens({ page }: PageProps) {
  return (
    <AiScreensLayer
      ai={page.ai}
      screens={page.aiScreens}
      language={page.state.shell.lang}
      openChatTitle={page.openChatTitle}
      onPlay={page.ai.games.openWaitingGames}
    />
  );
}

export function Help({ page }: PageProps) {
  const { lang } = page.state.shell;
  const content = useComputed(() => helpContent(lang.value));
  return <HelpDialog sources={{ ...page.help.sources, content }} />;
}

export function Settings({ page }: PageProps) {
  const { state, settings, aiScreens, ai } = page;
  return (
    <SettingsDialog
      {...settings}
      parts={{
        ...settings.parts,
        security: <SecuritySection protection={page.protection} />,
        playerInput: <PlayerInputSettings page={page} />,
        voiceTyping: (
          <VoiceTypingSettings
            showButton={state.layout.showWindowsVoiceTypingButton}
            lang={state.shell.lang}
            spellcheck={state.layout.spellcheckEnabled}
            test={page.voiceTyping.test}
          />
        ),
        hardwarePanel: (
          <HardwarePanel
            sources={{
              ...aiScreens.control,
              language: state.shell.lang,
              hardwareProfile: state.ai.hardwareProfile,
              systemInfo: ai.systemInfo,
              checkKoboldExecutable: () => aiScreens.control.checkKoboldExecutable(),
            }}
          />
        ),
      }}
    />
  );
}
