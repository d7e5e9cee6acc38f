import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newPlayer } from "../../records";
import {
  createChatScreenFixture,
  type ChatScreenFixture,
} from "../test-support/chat-screen-fixture";

// Sending, inserting and editing turns through the chat screen's actions.

let fixture: ChatScreenFixture;
const state = () => fixture.controls.state;
const messages = () => state().chats.openChat.value?.messages ?? [];

function openChat(fields: Record<string, unknown> = {}) {
  fixture.controls.openChat({ id: "c1", title: "Abend", playerId: "default_player", ...fields });
}

beforeEach(() => {
  vi.useFakeTimers();
  fixture = createChatScreenFixture();
  fixture.controls.ai.koboldStatus.value = "ready";
  const guest = newPlayer("guest1", "Mara");
  state().profiles.players.value = [...state().profiles.players.value, guest];
});

afterEach(() => {
  fixture.screen.dispose();
  vi.useRealTimers();
});

describe("sending", () => {
  it.each([
    ["guest:guest1", { senderKind: "guest", senderProfileId: "guest1", senderName: "Mara" }],
    ["narrator", { senderKind: "narrator" }],
  ])("stores the %s turn with its sender and resets the choice", async (selection, fields) => {
    openChat({ charId: "default_char" });
    state().chats.messageSenderSelection.value = selection;
    fixture.screen.composer.userInput.value = "  *Ich nicke.*  ";
    await fixture.screen.composer.sendMessage();
    expect(messages()).toHaveLength(1);
    expect(messages()[0]).toMatchObject({ role: "user", content: "*Ich nicke.*", ...fields });
    expect(state().chats.messageSenderSelection.value).toBe("player");
    expect(fixture.screen.composer.userInput.value).toBe("");
    expect(fixture.calls).toContain("reply:null:c1");
  });

  it("stores a group chat's turn without asking for a reply", async () => {
    openChat({ isGroup: true, groupId: "default_group" });
    fixture.screen.composer.userInput.value = "Hallo zusammen";
    await fixture.screen.composer.sendMessage();
    expect(messages()).toHaveLength(1);
    expect(fixture.calls.filter((call) => call.startsWith("reply"))).toEqual([]);
  });

  it("keeps the text in the input while the server is stopped", async () => {
    openChat({ charId: "default_char" });
    fixture.controls.ai.koboldStatus.value = "stopped";
    fixture.screen.composer.userInput.value = "Hallo";
    await fixture.screen.composer.sendMessage();
    expect(messages()).toEqual([]);
    expect(fixture.screen.composer.userInput.value).toBe("Hallo");
    expect(fixture.calls).toContain("message:⚠️ Bitte starte zuerst die Text-KI (Modell laden).");
  });

  it("moves the scene by the public text only", async () => {
    openChat({ charId: "default_char" });
    state().layout.playerInputMode.value = "strict";
    fixture.screen.composer.userInput.value = "*Ich gehe zur Taverne.* Geheimer Keller.";
    await fixture.screen.composer.sendMessage();
    expect(fixture.calls).toContain("location:Ich gehe zur Taverne.");
  });
});

describe("the quotation check", () => {
  const unclosed = "„Komm her, sagte ich.";

  it("keeps the text where it was when cancelled, and sends it on 'Trotzdem fortfahren'", async () => {
    openChat({ charId: "default_char" });
    const { composer, quotes } = fixture.screen;
    composer.userInput.value = unclosed;
    const cancelled = composer.sendMessage();
    expect(state().dialogFlags.quoteValidationOpen.value).toBe(true);
    quotes.cancel();
    await cancelled;
    expect(messages()).toEqual([]);
    expect(composer.userInput.value).toBe(unclosed);

    const sent = composer.sendMessage();
    quotes.continueAnyway();
    await sent;
    expect(messages()[0]?.content).toBe(unclosed);
    expect(state().dialogFlags.quoteValidationOpen.value).toBe(false);
  });

  it("drops a second attempt while the dialog is open and refuses to correct while problems stay", async () => {
    const { quotes } = fixture.screen;
    const first = quotes.confirmQuotesBeforeSend(unclosed);
    await expect(quotes.confirmQuotesBeforeSend(unclosed)).resolves.toBeNull();
    quotes.correctAndContinue();
    expect(state().dialogFlags.quoteValidationOpen.value).toBe(true);
    quotes.editDraft(`${unclosed}“`);
    quotes.correctAndContinue();
    await expect(first).resolves.toBe(`${unclosed}“`);
  });

  it("never checks when switched off", async () => {
    state().layout.quoteValidationEnabled.value = false;
    await expect(fixture.screen.quotes.confirmQuotesBeforeSend(unclosed)).resolves.toBe(unclosed);
  });
});

describe("inserting a player turn", () => {
  const five = ["a", "b", "c", "d", "e"].map((content, index) => ({
    role: index % 2 === 0 ? "user" : "ai",
    content,
    charId: index % 2 === 0 ? null : "default_char",
  }));

  it("puts 'Nur einfügen' after the second of five at index 2 and offers no reply there", async () => {
    openChat({ charId: "default_char", messages: five });
    const { insert } = fixture.screen;
    insert.openInsertPlayerMessage(1);
    insert.setText("Neu");
    expect(insert.canRequestReply()).toBe(false);
    await insert.insertPlayerMessage(false);
    expect(messages().map((message) => message.content)).toEqual(["a", "b", "Neu", "c", "d", "e"]);
    expect(state().dialogFlags.insertPlayerMessageOpen.value).toBe(false);
  });

  it("makes the turn the first message of an empty chat and asks for the reply", async () => {
    openChat({ charId: "default_char" });
    const { insert } = fixture.screen;
    insert.openInsertPlayerMessage();
    expect(insert.afterIndex.value).toBe(-1);
    insert.setText("Start");
    expect(insert.canRequestReply()).toBe(true);
    await insert.insertPlayerMessage(true);
    expect(messages().map((message) => message.content)).toEqual(["Start"]);
    expect(fixture.calls).toContain("reply:null:c1");
  });

  it("shows an error for a blank text and keeps the dialog open", async () => {
    openChat({ charId: "default_char" });
    const { insert } = fixture.screen;
    insert.openInsertPlayerMessage();
    await insert.insertPlayerMessage(false);
    expect(insert.error.value).toBe("Bitte schreibe zuerst eine Spielernachricht.");
    expect(state().dialogFlags.insertPlayerMessageOpen.value).toBe(true);
  });
});

describe("editing", () => {
  it("drops an edited reply's continuation boundary and generation figures", async () => {
    const reply = {
      role: "ai",
      content: "Alt und weiter",
      charId: "default_char",
      firstContinuationOffset: 3,
      continuationCount: 1,
      generation: { outputTokens: 10, maxTokens: 10, exact: true, finishReason: "length" },
    };
    openChat({ charId: "default_char", messages: [reply] });
    const { editing } = fixture.screen;
    editing.startEditMessage(0);
    editing.editingText.value = "Neu";
    await editing.saveEditMessage(0);
    const [edited] = messages();
    expect(edited?.content).toBe("Neu");
    expect(edited?.generation).toBeUndefined();
    expect(edited?.firstContinuationOffset).toBeUndefined();
    expect(edited?.variants?.find((v) => v.id === edited.activeVariantId)?.content).toBe("Neu");
    expect(editing.editingIndex.value).toBe(-1);
  });
});
