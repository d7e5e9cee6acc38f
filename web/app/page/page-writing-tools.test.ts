import { beforeEach, describe, expect, it } from "vitest";
import type { ZantoPage } from "./create-page";
import { madePage } from "./made-page-fixture";

// The proofreader, the message rewrite and the draft enhancer load on first use: opened before
// their code is there, the dialog's frame shows at once, the tool opens on what it was opened
// for once the code arrives, and a frame the user closed meanwhile stays closed.

let page: ZantoPage;

beforeEach(() => {
  ({ page } = madePage({
    save_state_pieces: () => null,
    "plugin:dialog|set_save_title": () => null,
  }));
});

function pressEscape() {
  page.keys.windowKeys.handleWindowKeydown(
    new KeyboardEvent("keydown", { key: "Escape", cancelable: true }),
  );
}

describe("the writing tools before their code has loaded", () => {
  it("show the proofreader's frame at once and open it on the text of the click", async () => {
    const { writing, chatScreen, state } = page;
    chatScreen.composer.userInput.value = "Ein Fehlr.";
    writing.chatTools.proofreadInput();
    chatScreen.composer.userInput.value = "Ein Fehlr. Und mehr.";
    expect([state.dialogFlags.proofreaderOpen.value, writing.code.module.value]).toEqual([
      true,
      null,
    ]);

    await writing.code.load();
    const proofreader = writing.code.module.value?.proofreader;
    expect({
      open: state.dialogFlags.proofreaderOpen.value,
      target: proofreader?.target.value,
      source: writing.texts.proofreader.source.value,
    }).toEqual({ open: true, target: { kind: "chatInput" }, source: "Ein Fehlr." });
  });

  it("close the waiting frame on Escape, and leave it closed when the code arrives", async () => {
    const { writing, state } = page;
    writing.openProofreader({ kind: "loreContent", id: "lore_1" }, "Ein Fehlr.");
    pressEscape();
    expect(state.dialogFlags.proofreaderOpen.value).toBe(false);

    await writing.code.load();
    expect({
      open: state.dialogFlags.proofreaderOpen.value,
      target: writing.code.module.value?.proofreader.target.value,
      source: writing.texts.proofreader.source.value,
    }).toEqual({ open: false, target: null, source: "" });
  });

  it("take the frame away when the tool declines to open once its code is there", async () => {
    const { writing, state } = page;
    // No chat is open: the draft enhancer has nothing to work on.
    writing.chatTools.enhanceDraft();
    expect(state.dialogFlags.draftEnhancerOpen.value).toBe(true);

    await writing.code.load();
    expect(state.dialogFlags.draftEnhancerOpen.value).toBe(false);
  });

  it("close through the loaded tool on Escape once the code is there", async () => {
    const { writing, state } = page;
    await writing.code.load();
    writing.openProofreader({ kind: "chatInput" }, "Ein Fehlr.");
    expect(state.dialogFlags.proofreaderOpen.value).toBe(true);
    pressEscape();
    expect({
      open: state.dialogFlags.proofreaderOpen.value,
      target: writing.code.module.value?.proofreader.target.value,
    }).toEqual({ open: false, target: null });
  });
});
