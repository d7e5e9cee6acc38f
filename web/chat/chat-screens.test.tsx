import { afterEach, describe, expect, it } from "vitest";
import { renderView, type Rendered } from "../shell/test-support/render";
import { BranchManagerDialog } from "./BranchManagerDialog";
import { ChatHeader } from "./ChatHeader";
import { ChatOverviewDialog } from "./ChatOverviewDialog";
import { FreeChatSettingsDialog } from "./FreeChatSettingsDialog";
import { NewChatDialog } from "./NewChatDialog";
import { said } from "./test-support/chat-action-harness";
import { listChat } from "./test-support/chat-list-harness";
import { createChatScreens } from "./test-support/chat-screens-fixture";

let view: Rendered;

afterEach(() => {
  view.unmount();
});

function type(selector: string, text: string) {
  const field = view.root.querySelector<HTMLInputElement | HTMLSelectElement>(selector);
  if (!field) throw new Error(`No field ${selector}`);
  view.update(() => {
    field.value = text;
    field.dispatchEvent(
      new Event(field instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }),
    );
  });
}

function press(selector: string, key: string) {
  view.update(() => {
    view.root
      .querySelector(selector)
      ?.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
  });
}

describe("the new-chat dialog", () => {
  it("offers the header's New, names the selection and creates the typed title on Enter", () => {
    const screens = createChatScreens([listChat("a")], "a");
    view = renderView(
      <>
        <ChatHeader sources={screens.sources} />
        <NewChatDialog sources={screens.sources} />
      </>,
    );
    view.update(() => {
      view.button("Neu").click();
    });
    const field = view.root.querySelector<HTMLInputElement>(".new-chat-title");
    expect(field?.value).toBe("Neues Abenteuer");
    expect(document.activeElement).toBe(field);
    expect(view.root.textContent).toContain("Anna spielt mit Mira");

    type(".new-chat-title", "  Hafenstadt ");
    press(".new-chat-title", "Enter");
    expect(view.root.querySelector(".new-chat-title")).toBeNull();
    expect(screens.chats.value.at(-1)).toMatchObject({ title: "Hafenstadt" });
    expect(view.root.querySelector(".chat-header-title strong")?.textContent).toBe("Hafenstadt");
  });

  it("lists the selection's chats in the header menu and opens the chosen one", () => {
    const screens = createChatScreens(
      [listChat("a", { title: "Erster" }), listChat("b", { title: "Zweiter" })],
      "a",
    );
    view = renderView(<ChatHeader sources={screens.sources} />);
    view.update(() => view.root.querySelector<HTMLButtonElement>(".chat-header-title")?.click());
    const items = [...view.root.querySelectorAll(".chat-header-menu button")];
    expect(items.map((item) => item.textContent)).toEqual(["✓Erster", "Zweiter"]);
    view.update(() => {
      (items[1] as HTMLButtonElement).click();
    });
    expect(screens.activeChatId.value).toBe("b");
    expect(view.root.querySelector(".chat-header-menu")).toBeNull();
  });
});

describe("the free chat settings dialog", () => {
  it("counts the instruction in the interface's number format and saves on Save & Close", () => {
    const screens = createChatScreens([listChat("f", { mode: "free" })], "f");
    view = renderView(<FreeChatSettingsDialog sources={screens.sources} />);
    view.update(() => {
      screens.sources.actions.freeChatSettings.openFreeChatSettings();
    });
    type("textarea[name=instruction]", "x".repeat(1234));
    expect(view.root.querySelector(".free-chat-instruction-count")?.textContent).toBe(
      "1.234 / 8.000",
    );
    type("select[name=style]", "creative");
    view.update(() => {
      view.button("Abbrechen").click();
    });
    expect(screens.chats.value[0]?.freeChatSettings.style).toBe("balanced");

    view.update(() => {
      screens.sources.actions.freeChatSettings.openFreeChatSettings();
    });
    type("select[name=style]", "creative");
    view.update(() => view.root.querySelector<HTMLButtonElement>(".dialog-save-close")?.click());
    expect(screens.chats.value[0]?.freeChatSettings.style).toBe("creative");
  });
});

describe("the branch manager", () => {
  it("saves a named checkpoint on Enter and lists it with its message count", () => {
    const screens = createChatScreens(
      [listChat("a", { messages: [said("Hallo"), said("Na?", "ai")] })],
      "a",
    );
    view = renderView(<BranchManagerDialog sources={screens.sources} />);
    view.update(() => {
      screens.sources.actions.branches.openBranchManager();
    });
    expect(view.root.textContent).toContain("Noch keine Checkpoints.");
    type("#checkpoint_name", "Vor dem Tor");
    press("#checkpoint_name", "Enter");
    expect(view.root.textContent).toContain("✓ Checkpoint gespeichert.");
    const entry = [...view.root.querySelectorAll(".branch-entry")].find(
      (candidate) => candidate.querySelector("strong")?.textContent === "Vor dem Tor",
    );
    expect(entry?.querySelector("small")?.textContent).toMatch(/^2 Nachrichten · /);

    view.update(() => {
      view.button("Neuen Zweig öffnen").click();
    });
    expect(screens.chats.value).toHaveLength(2);
    expect(view.root.querySelector(".branch-manager-modal")).toBeNull();
  });
});

describe("the chat overview", () => {
  it("counts the scope before filtering and says when nothing matches", () => {
    const chats = [
      listChat("a", { title: "Hafen", messages: [said("Ahoi")] }),
      listChat("b", { title: "Wald", messages: [said("Still hier")] }),
      listChat("c", { title: "Gruß", messages: [said("Willkommen!", "ai")] }),
    ];
    const screens = createChatScreens(chats, "a");
    view = renderView(<ChatOverviewDialog sources={screens.sources} />);
    view.update(() => {
      screens.sources.actions.overview.openChatOverview("all");
    });
    expect(view.root.querySelector(".chat-overview-count")?.textContent).toBe(
      "2 / 2 Chats insgesamt",
    );
    expect(view.root.querySelector(".chat-overview-card.active")?.textContent).toContain("Hafen");

    type("input[name=chat-overview-search]", "wald");
    expect(view.root.querySelector(".chat-overview-count")?.textContent).toBe(
      "1 / 2 Chats insgesamt",
    );
    type("select[name=chat-overview-type]", "free");
    expect(view.root.querySelector(".chat-overview-empty")?.textContent).toBe(
      "Keine Chats passen zu Suche und Filter.",
    );
  });

  it("opens the chat of a card and closes", () => {
    const screens = createChatScreens(
      [
        listChat("a", { messages: [said("Ahoi")] }),
        listChat("x", { playerId: "ben", mode: "free", messages: [said("Frage")] }),
      ],
      "a",
    );
    view = renderView(<ChatOverviewDialog sources={screens.sources} />);
    view.update(() => {
      screens.sources.actions.overview.openChatOverview("all");
    });
    const card = [...view.root.querySelectorAll<HTMLButtonElement>(".chat-overview-card")].find(
      (button) => button.textContent.includes("Ben"),
    );
    view.update(() => card?.click());
    expect(screens.activeChatId.value).toBe("x");
    expect(screens.selection.activeChatContext.value).toBe("free");
    expect(view.root.querySelector(".chat-overview-card")).toBeNull();
  });
});
