import { describe, expect, it } from "vitest";
import { parseUiResumeState, type ResumeRuleContext } from "./field-rules";

const context: ResumeRuleContext = {
  language: "fr",
  normalizeFreeChatSettings: (value) => ({
    style:
      typeof value === "object" && value !== null && "style" in value ? value.style : "balanced",
  }),
};

const parse = (value: unknown) =>
  parseUiResumeState(typeof value === "string" ? value : JSON.stringify(value), context);

describe("reading the stored resume record", () => {
  it.each([
    ["no text", ""],
    ["text that is not JSON", "{version:1"],
    ["an array", "[1]"],
    ["a number", "1"],
    ["version 2", '{"version":2,"workspace":"help"}'],
    ["version as text", '{"version":"1"}'],
  ])("ignores %s as a whole", (_case, stored) => {
    expect(parseUiResumeState(stored, context)).toBeNull();
  });

  it("gives every field its default for a bare record, scroll four zeros", () => {
    const record = parse({ version: 1 });
    expect(record).toMatchObject({
      workspace: "chat",
      activeTab: "char",
      activeChatContext: "char",
      theaterView: "setup",
      activeSettingsSectionId: "settings-section-security",
      loreWebView: "catalog",
      loreWebLanguage: "fr",
      chatOverviewScope: "all",
      chatOverviewSort: "recent",
      chatOverviewTypeFilter: "all",
      toolbarCategory: "story",
      openSelectionMenu: null,
      editingIndex: -1,
      playerMessageInsertAfterIndex: -1,
      messageSenderSelection: "player",
      playerMessageInsertSenderSelection: "player",
      sceneDraftMode: "standard",
      aiProfileModeDraft: "automatic",
      freeChatSettingsDraft: { style: "balanced" },
      scroll: { chat: 0, theater: 0, settings: 0, help: 0 },
    });
    expect(Object.keys(record ?? {})).toHaveLength(59);
  });

  it.each([
    ["workspace", "nowhere", "chat"],
    ["workspace", "free-chat-settings", "free-chat-settings"],
    ["activeTab", "lore", "lore"],
    ["activeTab", "scene", "char"],
    ["theaterView", "stage", "stage"],
    ["theaterControlPanelCollapsed", "yes", true],
    ["theaterCompactDirectorOpen", 0, false],
    ["activeSettingsSectionId", "settings-section-toolbar", "settings-section-toolbar"],
    ["activeSettingsSectionId", "settings-section-games", "settings-section-security"],
    ["loreWebLanguage", "mul", "mul"],
    ["loreWebLanguage", "pt", "fr"],
    ["openSelectionMenu", "chat", "chat"],
    ["openSelectionMenu", "sender", null],
    ["editingIndex", 3.5, -1],
    ["editingIndex", "3", -1],
    ["editingIndex", 12, 12],
    ["messageSenderSelection", "narrator", "narrator"],
    ["messageSenderSelection", "", "player"],
    ["messageSenderSelection", 7, "player"],
    ["activeChatId", 42, ""],
    ["aiProfileModeDraft", "manual", "manual"],
    ["freeChatSettingsDraft", { style: "formal" }, { style: "formal" }],
  ])("reads %s %j as %j", (field, stored, expected) => {
    expect(parse({ version: 1, [field]: stored })?.[field as "workspace"]).toEqual(expected);
  });

  it.each([
    ["userInput", 150_000, 100_000],
    ["activeChatId", 200, 180],
    ["loreRewrittenText", 600_000, 500_000],
    ["theaterEditingText", 30_001, 30_000],
  ])("cuts %s of %i characters to %i", (field, length, cut) => {
    expect(parse({ version: 1, [field]: "x".repeat(length) })?.[field as "userInput"]).toBe(
      "x".repeat(cut),
    );
  });

  it("never cuts a character in half", () => {
    expect(parse({ version: 1, newChatTitle: `${"t".repeat(159)}😀` })?.newChatTitle).toBe(
      "t".repeat(159),
    );
  });

  it.each([
    [{ chat: 120.6, theater: -5, settings: "40", help: Infinity }, [121, 0, 0, 0]],
    [
      [10, 20],
      [0, 0, 0, 0],
    ],
    ["far", [0, 0, 0, 0]],
  ])("reads the scroll offsets %j as %j", (scroll, [chat, theater, settings, help]) => {
    expect(parse({ version: 1, scroll })?.scroll).toEqual({ chat, theater, settings, help });
  });

  it("takes no member of the object prototype for a missing field", () => {
    expect(
      parseUiResumeState('{"version":1,"__proto__":{"userInput":"x"}}', context)?.userInput,
    ).toBe("");
  });
});
