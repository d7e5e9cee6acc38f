import { signal } from "@preact/signals";
import { render } from "preact";
import { act } from "preact/test-utils";
import { afterEach, describe, expect, it, vi } from "vitest";
import { newCharacter, newPlayer } from "../../records";
import { createProfileEditor } from "./profile-editor";
import { ProfileEditorDialog } from "./ProfileEditorDialog";

function setup() {
  const characters = signal([
    { ...newCharacter("char_a"), name: "Ada" },
    { ...newCharacter("char_b"), name: "Bo", prompt: "Seefahrer" },
  ]);
  const players = signal([newPlayer("default_player"), newPlayer("player_x")]);
  const activeCharacterId = signal("char_b");
  const activePlayerId = signal("player_x");
  const saved: string[] = [];
  const editor = createProfileEditor({
    open: signal(false),
    characters,
    players,
    activeCharacterId,
    activePlayerId,
    activeGroupId: signal("default_group"),
    commitAndSave: (change) => {
      change();
      saved.push(JSON.stringify({ characters: characters.value, players: players.value }));
      return Promise.resolve();
    },
  });
  return { characters, players, activeCharacterId, editor, saved };
}

describe("profile editor", () => {
  const host = document.createElement("div");
  const show = (node: preact.ComponentChild) => {
    void act(() => {
      render(node, host);
    });
  };
  const type = (element: Element | null | undefined, value: string) => {
    if (!(element instanceof HTMLTextAreaElement)) throw new Error("no text box");
    element.value = value;
    void act(() => {
      element.dispatchEvent(new Event("input", { bubbles: true }));
    });
  };
  afterEach(() => {
    render(null, host);
  });

  it("writes each text into the profile it was opened for, even after the selection moved", async () => {
    const { characters, activeCharacterId, editor, saved } = setup();
    editor.openProfileEditor("char");
    activeCharacterId.value = "char_a";
    show(<ProfileEditorDialog editor={editor} language="en" tools={{}} />);
    expect(host.querySelector("h2")?.textContent).toBe("📝 Edit Character");
    const [firstMessage, description, note] = host.querySelectorAll("textarea");
    type(firstMessage, "Hallo!");
    type(description, "Kapitän");
    type(note, "Es regnet.");
    const [ada, bo] = characters.value;
    expect(ada).toEqual({ ...newCharacter("char_a"), name: "Ada" });
    expect(bo).toMatchObject({
      first_message: "Hallo!",
      prompt: "Kapitän",
      authors_note: "Es regnet.",
    });

    await act(() => {
      host.querySelector<HTMLButtonElement>(".dialog-save-close")?.click();
    });
    expect(editor.edited.value).toBeNull();
    expect(host.querySelector("[role=dialog]")).toBeNull();
    expect(saved).toHaveLength(1);
    expect(saved[0]).toContain("Kapitän");
  });

  it("turns the narrator on and shows its voice field only then", () => {
    const { characters, editor } = setup();
    editor.openProfileEditor("char", "char_a");
    show(<ProfileEditorDialog editor={editor} language="de" tools={{}} />);
    expect(host.querySelectorAll("input[type=text]")).toHaveLength(1);
    const box = host.querySelector<HTMLInputElement>("input[type=checkbox]");
    if (!box) throw new Error("no narrator box");
    box.checked = true;
    void act(() => {
      box.dispatchEvent(new Event("change", { bubbles: true }));
    });
    expect(characters.value[0]?.use_narrator).toBe(true);
    expect(host.querySelectorAll("input[type=text]")).toHaveLength(2);
  });

  it.each([
    ["player", "📝 Spieler bearbeiten", 1],
    ["group", "📝 Gruppe bearbeiten", 0],
  ] as const)("edits a %s with its own fields", (kind, title, boxes) => {
    const { players, editor } = setup();
    editor.openProfileEditor(kind);
    show(<ProfileEditorDialog editor={editor} language="de" tools={{ openHelp: vi.fn() }} />);
    expect(host.querySelector("h2")?.textContent).toBe(title);
    expect(host.querySelectorAll("textarea")).toHaveLength(boxes);
    expect(host.textContent).not.toContain("❓");
    if (kind === "player") {
      type(host.querySelector("textarea"), "Wanderin");
      expect(players.value.map((player) => player.prompt)).toEqual(["", "Wanderin"]);
    } else {
      expect(host.textContent).toContain("Gruppen werden direkt in der Seitenleiste verwaltet.");
    }
  });

  it("opens the proofreader for the field and the profile it shows", () => {
    const { editor } = setup();
    const open = vi.fn();
    editor.openProfileEditor("char", "char_b");
    show(
      <ProfileEditorDialog
        editor={editor}
        language="de"
        tools={{ proofread: { label: "✓ Text prüfen", open } }}
      />,
    );
    const buttons = [...host.querySelectorAll("button")].filter(
      (button) => button.textContent === "✓ Text prüfen",
    );
    void act(() => {
      buttons[1]?.click();
    });
    expect(open).toHaveBeenCalledWith("characterPrompt", "char_b", "Seefahrer");
  });
});
