import { describe, expect, it } from "vitest";
import type { ChatRecord } from "../../records";
import { createStateEncoder } from "./state-encoder";

// A chat encoded ahead of a save gets the piece the save itself would give it.

const chats = [{ id: "a" }, { id: "b" }] as unknown as ChatRecord[];

describe("a chat encoded ahead of the save", () => {
  it("keeps its stored element's id when the store holds it as the page writes it", () => {
    const encoder = createStateEncoder("page");
    const text = JSON.stringify([chats[0], { id: "b", old: 1 }]);
    encoder.adoptStoredChats(chats, { text, ids: ["stored.0", "stored.1"], largeTexts: {} });
    // Before the idle time has checked a single chat.
    const [first, second] = chats.map((chat) => encoder.encodeChat(chat));
    expect(first).toEqual({ id: "stored.0", parts: ['{"id":"a"}'], values: [] });
    expect(second).toMatchObject({ parts: ['{"id":"b"}'], values: [] });
    expect(second?.id).toMatch(/^page\./);
  });
});
