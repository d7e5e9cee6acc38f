import { batch } from "@preact/signals";
import { describe, expect, it } from "vitest";
import { newCharacter, normalizeChat } from "../../records";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport, type FakeTransport } from "../../shell/fake-transport";
import { normalizeLoreEntry } from "../../story";
import { stagedSession, turn } from "../../tools/theater/theater-fixture";
import { createPage, workspaceViews, type ZantoPage } from "../page";
import { quietAppWindow } from "../page/made-page-fixture";
import { chatRecordDeps } from "../state";

// The whole page's record: a view left on one page, saved as JSON and read back by a fresh page
// over the same records, comes back through each feature's own cells.

const appWindow = quietAppWindow();

let transport: FakeTransport;

/** A page over two characters, one chat, one lore entry and a performance with one turn. */
function loadedPage(): ZantoPage {
  transport = createFakeTransport({
    save_state_batch: () => null,
    list_web_lore: () => "[]",
    lore_account_status: () => JSON.stringify({ connected: false }),
  });
  useTransport(transport);
  const page = createPage(appWindow, workspaceViews.load);
  const { profiles, chats, story, tools, ai } = page.state;
  const chat = normalizeChat(
    { id: "chat_1", playerId: "default_player", messages: [] },
    chatRecordDeps("de", ai.aiParams.peek()),
  );
  const entry = normalizeLoreEntry({ id: "lore_1", name: "Hafen", keywords: "Hafen" });
  if (chat === null || entry === null) throw new Error("fixture record rejected");
  batch(() => {
    profiles.characters.value = [newCharacter("char_a", "Anna"), newCharacter("char_b", "Ben")];
    chats.chats.value = [chat];
    story.lorebook.value = [entry];
    tools.theaterSessions.value = [stagedSession({ messages: [turn("m1", "r_a", "Hallo.")] })];
  });
  return page;
}

/** `beforeRestore` stands for what the fresh page did before its stored view arrived. */
function restart(left: ZantoPage, beforeRestore?: (fresh: ZantoPage) => void): ZantoPage {
  const stored = JSON.stringify(left.resume.buildUiResumeState());
  const fresh = loadedPage();
  beforeRestore?.(fresh);
  const record = fresh.resume.parseUiResumeState(stored);
  if (record === null) throw new Error("the record was refused");
  fresh.resume.applyUiResumeState(record);
  return fresh;
}

interface FeatureCase {
  readonly leave: (page: ZantoPage) => void;
  readonly beforeRestore?: (page: ZantoPage) => void;
  readonly read: (page: ZantoPage) => object;
  readonly expected: object;
}

const FEATURES: Record<string, FeatureCase> = {
  // The theater's code has not loaded here: its view cells and run flags are the first screen's.
  "the theater's stage with a turn being edited": {
    leave: (page) => {
      const { cells } = page.theater;
      page.state.tools.activeTheaterSessionId.value = "theater_1";
      page.state.workspaces.theaterOpen.value = true;
      cells.theaterView.value = "stage";
      cells.theaterSelectedCharacterId.value = "char_b";
      cells.theaterControlPanelCollapsed.value = true;
      cells.theaterCompactDirectorOpen.value = true;
      cells.theaterEditingMessageId.value = "m1";
      cells.theaterEditingText.value = "Hallo, Ben.";
    },
    beforeRestore: (page) => {
      const { run } = page.theater;
      run.theaterAutoRunning.value = true;
      run.theaterTurnRunning.value = true;
      run.theaterStopRequested.value = true;
    },
    read: (page) => {
      const { cells, run } = page.theater;
      return {
        open: page.state.workspaces.theaterOpen.value,
        view: cells.theaterView.value,
        selected: cells.theaterSelectedCharacterId.value,
        collapsed: cells.theaterControlPanelCollapsed.value,
        director: cells.theaterCompactDirectorOpen.value,
        edit: [cells.theaterEditingMessageId.value, cells.theaterEditingText.value],
        run: [
          run.theaterAutoRunning.value,
          run.theaterTurnRunning.value,
          run.theaterStopRequested.value,
        ],
      };
    },
    expected: {
      open: true,
      view: "stage",
      selected: "char_b",
      collapsed: true,
      director: true,
      edit: ["m1", "Hallo, Ben."],
      run: [false, false, false],
    },
  },
  "the lorebook's online view": {
    leave: (page) => {
      const { cells } = page.loreOnline;
      page.state.workspaces.loreBookOpen.value = true;
      cells.loreWebOpen.value = true;
      cells.loreWebView.value = "publish";
      cells.loreWebSearch.value = "Hafen";
      cells.loreWebLanguage.value = "fr";
    },
    read: (page) => {
      const { cells } = page.loreOnline;
      return {
        open: page.state.workspaces.loreBookOpen.value,
        web: [cells.loreWebOpen.value, cells.loreWebView.value],
        filter: [cells.loreWebSearch.value, cells.loreWebLanguage.value],
      };
    },
    expected: { open: true, web: [true, "publish"], filter: ["Hafen", "fr"] },
  },
  "the lorebook's draft generator and preview": {
    leave: (page) => {
      const drafts = page.state.loreDrafts;
      page.state.story.activeLoreId.value = "lore_1";
      page.state.workspaces.loreBookOpen.value = true;
      drafts.showLoreGenerator.value = true;
      drafts.loreDraftText.value = "Ein Hafen im Nebel.";
      drafts.loreRewrittenText.value = "Der Hafen liegt im Nebel.";
      drafts.lorePreviewTargetId.value = "lore_1";
    },
    read: (page) => {
      const drafts = page.state.loreDrafts;
      return {
        open: page.state.workspaces.loreBookOpen.value,
        generator: [drafts.showLoreGenerator.value, drafts.loreDraftText.value],
        preview: [drafts.loreRewrittenText.value, drafts.lorePreviewTargetId.value],
      };
    },
    expected: {
      open: true,
      generator: [true, "Ein Hafen im Nebel."],
      preview: ["Der Hafen liegt im Nebel.", "lore_1"],
    },
  },
  "the scene book's draft generator": {
    leave: (page) => {
      const drafts = page.state.sceneDrafts;
      page.state.workspaces.sceneBookOpen.value = true;
      drafts.showDraftGenerator.value = true;
      drafts.sceneDraftText.value = "Regen, Nacht.";
      drafts.sceneDraftMode.value = "extreme";
      drafts.rewrittenText.value = "Es regnet in der Nacht.";
    },
    read: (page) => {
      const drafts = page.state.sceneDrafts;
      return {
        open: page.state.workspaces.sceneBookOpen.value,
        generator: [drafts.showDraftGenerator.value, drafts.sceneDraftText.value],
        mode: drafts.sceneDraftMode.value,
        variation: drafts.rewrittenText.value,
      };
    },
    expected: {
      open: true,
      generator: [true, "Regen, Nacht."],
      mode: "extreme",
      variation: "Es regnet in der Nacht.",
    },
  },
  // The tools' code has not loaded here: their texts are the first screen's.
  "the proofreader's and the message rewrite's texts": {
    leave: (page) => {
      const { proofreader, rewrite } = page.writing.texts;
      proofreader.source.value = "Ein Fehlr.";
      proofreader.result.value = "Ein Fehler.";
      rewrite.source.value = "Alt.";
      rewrite.result.value = "Neu.";
    },
    read: (page) => {
      const { proofreader, rewrite } = page.writing.texts;
      return {
        proofreader: [proofreader.source.value, proofreader.result.value],
        rewrite: [rewrite.source.value, rewrite.result.value],
      };
    },
    expected: { proofreader: ["Ein Fehlr.", "Ein Fehler."], rewrite: ["Alt.", "Neu."] },
  },
  "the picture dialog and the translator's description": {
    leave: (page) => {
      page.services.pictures.openImageDialog();
      page.services.picturePrompts.promptTranslationInput.value = "ein Hafen bei Nacht";
    },
    read: (page) => ({
      open: page.state.workspaces.imageDialogOpen.value,
      description: page.services.picturePrompts.promptTranslationInput.value,
    }),
    expected: { open: true, description: "ein Hafen bei Nacht" },
  },
  "the story so far being edited": {
    leave: (page) => {
      const { cells } = page.storyline;
      page.state.workspaces.storylineOpen.value = true;
      cells.modalChatId.value = "chat_1";
      cells.draft.value = "Anna kam im Regen an.";
    },
    read: (page) => {
      const { cells } = page.storyline;
      return {
        open: page.state.workspaces.storylineOpen.value,
        chat: cells.modalChatId.value,
        draft: cells.draft.value,
      };
    },
    expected: { open: true, chat: "chat_1", draft: "Anna kam im Regen an." },
  },
};

describe("a restart over the same records", () => {
  it.each(Object.entries(FEATURES))("brings back %s", (_name, feature) => {
    const left = loadedPage();
    feature.leave(left);
    expect(feature.read(loadedPage())).not.toEqual(feature.expected);
    expect(feature.read(restart(left, feature.beforeRestore))).toEqual(feature.expected);
  });
});

describe("the lorebook's online view after a restart", () => {
  it("loads the catalogue and the account once its code is there", async () => {
    const left = loadedPage();
    left.state.workspaces.loreBookOpen.value = true;
    left.loreOnline.cells.loreWebOpen.value = true;
    const stored = left.resume.buildUiResumeState();
    const fresh = restart(left);
    const asked = () =>
      transport.calls.map((call) => call.name).filter((name) => /lore/.test(name));

    await fresh.resume.restoreResumeScroll(stored);
    expect(asked()).toEqual([]);
    await fresh.loreOnline.code.load();
    await fresh.resume.restoreResumeScroll(stored);
    expect(asked()).toEqual(["list_web_lore", "lore_account_status"]);
  });
});
