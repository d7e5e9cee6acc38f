import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { testChat } from "../../chat/test-support/chat-action-harness";
import {
  character,
  createProfilePanelFixture,
  player,
} from "../test-support/profile-panel-fixture";
import { ProfilePanel, SelectionMenuBackdrop } from "../../chat";

function mount(options?: { withoutEditor?: boolean }) {
  const fixture = createProfilePanelFixture(options);
  const { profiles } = fixture.state;
  profiles.characters.value = [
    character("c1", "Mira", "  Eine Schmugglerin aus dem Hafen.  "),
    character("c2", "Aldric"),
  ];
  profiles.players.value = [player("p1", "Lena"), player("p2", "Tom")];
  profiles.activeCharacterId.value = "c1";
  profiles.activePlayerId.value = "p1";
  const host = document.createElement("div");
  document.body.append(host);
  void act(() => {
    render(
      <>
        <ProfilePanel panel={fixture.panel} />
        <SelectionMenuBackdrop panel={fixture.panel} />
      </>,
      host,
    );
  });
  const click = (element: Element | null | undefined) => {
    if (!(element instanceof HTMLElement)) throw new Error("nothing to click");
    void act(() => {
      element.click();
    });
  };
  const button = (label: string) =>
    Array.from(host.querySelectorAll("button")).find((candidate) =>
      candidate.textContent.includes(label),
    );
  const entries = () => Array.from(host.querySelectorAll("[role=menuitemradio]"));
  const dispatch = (element: Element | undefined, type: string) => {
    void act(() => {
      element?.dispatchEvent(new Event(type, { bubbles: type !== "mouseenter" }));
    });
  };
  const advance = (ms: number) => {
    void act(() => {
      vi.advanceTimersByTime(ms);
    });
  };
  const preview = () => document.getElementById("profile-hover-preview");
  return { ...fixture, host, click, button, entries, dispatch, advance, preview };
}

type Mounted = ReturnType<typeof mount>;

interface Scene {
  menu: { value: string | null };
  anchor: Element;
  characters: { value: unknown[] };
}

describe("profile panel", () => {
  let view: Mounted;
  beforeEach(() => {
    view = mount();
  });
  afterEach(() => {
    render(null, view.host);
    view.host.remove();
    vi.useRealTimers();
  });

  it("switches tabs: a group tab sets the chat context, the player tab keeps it, lore only opens the lorebook", () => {
    const { profiles } = view.state;
    view.click(view.button("Gruppe"));
    expect([profiles.activeTab.value, profiles.activeChatContext.value]).toEqual([
      "group",
      "group",
    ]);
    expect(view.host.querySelector(".group-members legend")?.textContent).toBe("Mitglieder");
    view.click(view.button("Spieler"));
    expect([profiles.activeTab.value, profiles.activeChatContext.value]).toEqual([
      "player",
      "group",
    ]);
    view.click(view.button("Lore"));
    expect(profiles.activeTab.value).toBe("player");
    expect(view.calls).toEqual(["openContextChat", "openContextChat", "openLoreBook null"]);
  });

  it("keeps one menu open at a time, marks the selected profile and closes on the backdrop", () => {
    const { layout } = view.state;
    view.click(view.host.querySelector(".zanto-select-trigger"));
    expect(
      view.entries().map((entry) => [entry.textContent, entry.getAttribute("aria-checked")]),
    ).toEqual([
      ["✓Mira", "true"],
      ["Aldric", "false"],
    ]);
    view.state.chats.senderMenuOpen.value = false;
    view.panel.selection.toggleSelectionMenu("sender");
    expect([layout.openSelectionMenu.value, view.state.chats.senderMenuOpen.value]).toEqual([
      null,
      true,
    ]);
    view.panel.selection.toggleSelectionMenu("char");
    expect([layout.openSelectionMenu.value, view.state.chats.senderMenuOpen.value]).toEqual([
      "char",
      false,
    ]);
    const backdrop = view.host.querySelector(".selection-menu-backdrop");
    expect(backdrop?.getAttribute("aria-label")).toBe("Schließen");
    view.click(backdrop);
    expect(layout.openSelectionMenu.value).toBeNull();
    expect(view.host.querySelector(".selection-menu-backdrop")).toBeNull();
  });

  it("selects a character from its menu, in the character context, and opens its chat", () => {
    const { profiles } = view.state;
    profiles.activeChatContext.value = "free";
    view.click(view.host.querySelector(".zanto-select-trigger"));
    view.click(view.entries()[1]);
    expect([
      profiles.activeCharacterId.value,
      profiles.activeChatContext.value,
      view.state.layout.openSelectionMenu.value,
    ]).toEqual(["c2", "char", null]);
    expect(view.calls).toEqual(["openContextChat"]);
  });

  it("previews a pointed-at entry after 300 ms and hides it 160 ms after leaving", () => {
    vi.useFakeTimers();
    view.click(view.host.querySelector(".zanto-select-trigger"));
    const [mira] = view.entries();
    view.dispatch(mira, "mouseenter");
    view.advance(299);
    expect(view.preview()).toBeNull();
    view.advance(1);
    expect(view.preview()?.getAttribute("aria-label")).toBe("Charakterbeschreibung: Mira");
    expect(view.preview()?.querySelector("p")?.textContent).toBe(
      "Eine Schmugglerin aus dem Hafen.",
    );
    expect(mira?.getAttribute("aria-describedby")).toBe("profile-hover-preview");
    view.dispatch(mira, "mouseleave");
    view.advance(100);
    view.dispatch(view.preview() ?? undefined, "mouseenter");
    view.advance(500);
    expect(view.preview()).not.toBeNull();
    view.dispatch(view.preview() ?? undefined, "mouseleave");
    view.advance(159);
    expect(view.preview()).not.toBeNull();
    view.advance(1);
    expect(view.preview()).toBeNull();
  });

  it("previews a focused entry at once, with the empty text", () => {
    view.click(view.host.querySelector(".zanto-select-trigger"));
    void act(() => {
      (view.entries()[1] as HTMLElement).focus();
    });
    expect(view.preview()?.querySelector("p")?.textContent).toBe("Keine Beschreibung hinterlegt.");
    view.dispatch(view.host.querySelector("[role=menu]") ?? undefined, "scroll");
    expect(view.preview()).toBeNull();
  });

  it("shows the chats block and opens the overview in either scope", () => {
    const block = view.host.querySelector(".profile-chats");
    expect(block?.querySelector("h3")?.textContent).toBe("Chats mit Mira");
    expect(block?.querySelector("p")?.textContent).toBe("1.234 Chats insgesamt");
    view.click(view.button("Alle Chats"));
    view.click(view.button("Persönliche Chats"));
    view.click(view.button("Charakter-Definition"));
    expect(view.calls).toEqual([
      "openChatOverview all",
      "openChatOverview profile",
      "openProfileEditor char",
    ]);
  });

  it("adds and removes group members in the order they were ticked", () => {
    view.click(view.button("Gruppe"));
    const boxes = () =>
      Array.from(view.host.querySelectorAll<HTMLInputElement>(".group-member input"));
    for (const index of [1, 0]) {
      const box = boxes()[index]!;
      box.checked = true;
      view.dispatch(box, "change");
    }
    expect(view.state.profiles.groups.value[0]?.charIds).toEqual(["c2", "c1"]);
    expect(boxes().map((box) => box.checked)).toEqual([true, true]);
    const aldric = boxes()[1]!;
    aldric.checked = false;
    view.dispatch(aldric, "change");
    expect(view.state.profiles.groups.value[0]?.charIds).toEqual(["c1"]);
  });
});

it("offers no definition button while there is no profile editor", () => {
  const view = mount({ withoutEditor: true });
  for (const tab of ["Charakter", "Spieler"]) {
    view.click(view.button(tab));
    expect(view.host.querySelector(".profile-definition"), tab).toBeNull();
  }
  render(null, view.host);
  view.host.remove();
});

describe("a scheduled preview", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it.each([
    ["shows while entry, menu and profile are there", () => undefined, true],
    [
      "waits for the menu of its kind",
      (f: Scene) => {
        f.menu.value = "player";
      },
      false,
    ],
    [
      "needs its entry in the document",
      (f: Scene) => {
        f.anchor.remove();
      },
      false,
    ],
    [
      "needs its profile",
      (f: Scene) => {
        f.characters.value = [];
      },
      false,
    ],
  ])("%s", (_case, change, shown) => {
    vi.useFakeTimers();
    const { panel, state } = createProfilePanelFixture();
    const anchor = document.createElement("button");
    document.body.append(anchor);
    state.layout.openSelectionMenu.value = "char";
    panel.preview.showProfilePreview("char", "default_char", anchor, false);
    change({ menu: state.layout.openSelectionMenu, anchor, characters: state.profiles.characters });
    vi.advanceTimersByTime(300);
    expect(panel.preview.shownPreview.value !== null).toBe(shown);
    anchor.remove();
  });
});

describe("profile operations", () => {
  it("creates a profile from a trimmed name and selects it in its context; a blank name adds nothing", async () => {
    const { panel, state, answers, dialogsShown, calls } = createProfilePanelFixture();
    answers.prompt = "   ";
    await panel.actions.createProfile("group");
    expect(state.profiles.groups.value).toHaveLength(1);
    answers.prompt = "  Crew ";
    await panel.actions.createProfile("group");
    const created = state.profiles.groups.value[1];
    expect(created).toMatchObject({ name: "Crew", charIds: [] });
    expect(created?.id).toMatch(/^group_/);
    expect([state.profiles.activeGroupId.value, state.profiles.activeChatContext.value]).toEqual([
      created?.id,
      "group",
    ]);
    expect(dialogsShown[0]).toMatchObject({ text: "Name für:", options: { title: "Neu" } });
    expect(calls).toEqual(["normalizeAllState", "openContextChat"]);
  });

  it("selects a copied group in the group context", () => {
    const { panel, state, calls } = createProfilePanelFixture();
    state.profiles.groups.value = [{ id: "g1", name: "Crew", charIds: ["default_char"] }];
    state.profiles.activeGroupId.value = "g1";
    panel.actions.copyProfile("group");
    const copy = state.profiles.groups.value[1];
    expect(copy).toMatchObject({ name: "Crew (Kopie)", charIds: ["default_char"] });
    expect([state.profiles.activeGroupId.value, state.profiles.activeChatContext.value]).toEqual([
      copy?.id,
      "group",
    ]);
    expect(calls).toEqual(["normalizeAllState", "openContextChat"]);
  });

  it("renames only the name and keeps the open chat", async () => {
    const { panel, state, answers, calls } = createProfilePanelFixture();
    answers.prompt = " Lena ";
    await panel.actions.renameProfile("player");
    expect(state.profiles.players.value[0]?.name).toBe("Lena");
    expect(calls).toEqual([]);
  });

  it("asks before deleting, then removes the player's chats, free ones too, and selects the rest", async () => {
    const { panel, state, answers, dialogsShown, calls } = createProfilePanelFixture();
    await panel.actions.deleteProfile("player");
    expect(dialogsShown).toEqual([]);
    state.profiles.players.value = [player("p1", "Lena"), player("p2", "Tom")];
    state.profiles.activePlayerId.value = "p2";
    state.chats.chats.value = [
      testChat("kept", { playerId: "p1", charId: "default_char" }),
      testChat("roleplay", { playerId: "p2", charId: "default_char" }),
      testChat("free", { playerId: "p2", mode: "free" }),
    ];
    state.chats.activeChatId.value = "kept";
    answers.confirm = false;
    await panel.actions.deleteProfile("player");
    expect(state.profiles.players.value).toHaveLength(2);
    answers.confirm = true;
    await panel.actions.deleteProfile("player");
    expect(dialogsShown.map((shown) => shown.text)).toEqual([
      "'Tom' wirklich löschen?",
      "'Tom' wirklich löschen?",
    ]);
    expect(state.profiles.players.value.map((profile) => profile.id)).toEqual(["p1"]);
    expect(state.profiles.activePlayerId.value).toBe("p1");
    expect(state.chats.chats.value.map((chat) => chat.id)).toEqual(["kept"]);
    expect(state.chats.activeChatId.value).toBe("");
    expect(calls).toEqual(["normalizeAllState", "openContextChat"]);
  });
});
