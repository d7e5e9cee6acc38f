import { computed } from "@preact/signals";
import { describe, expect, it } from "vitest";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport } from "../../shell/fake-transport";
import { applyLoreAddition, importLoreEntryFile } from "./lore-entry-import";
import { createLoreFiles } from "./lore-file-transfer";
import { loreEntry, loreWorld, portableFile } from "./lore-online-fixture";

// Saving a lore entry as an encrypted file and loading one as a new entry.

function harness(decoded: unknown, passwords: (string | null)[] = ["langes Passwort"]) {
  const transport = createFakeTransport({ encrypt_portable_file: () => "sealed" });
  useTransport(transport);
  const world = loreWorld();
  const shown: { text: string; kind?: string }[] = [];
  const downloads: string[] = [];
  const files = createLoreFiles({
    lorebook: world.lorebook,
    openChat: computed(() => null),
    profiles: () => world.profiles,
    dialogs: {
      showMessage: (text, options) => {
        shown.push({ text, kind: options?.kind });
        return Promise.resolve();
      },
    },
    askFilePassword: () => Promise.resolve(passwords.shift() ?? null),
    decodePortableFile: () => Promise.resolve(decoded),
    downloadText: (name) => downloads.push(name),
    chooseFile: () => undefined,
    importIntoLorebook: (value) => {
      const imported = importLoreEntryFile(value, {
        lorebook: world.lorebook.peek(),
        chats: world.chats.peek(),
        profiles: world.profiles,
        language: "de",
        makeId: world.makeId,
      });
      applyLoreAddition(world, imported.addition);
      return imported;
    },
  });
  return { transport, world, shown, downloads, files };
}

describe("lore files", () => {
  it("saves the entry encrypted as a lore file", async () => {
    const h = harness(null);
    await h.files.exportLoreFile("lore_a");
    expect(h.transport.calls[0]?.args.contentType).toBe("lore");
    expect(h.downloads).toEqual(["ZANTO_Lore_Taverne.zanto-lore"]);
    expect(h.shown).toEqual([
      { text: "„Taverne“ wurde als verschlüsselte einzelne Lore-Datei gespeichert.", kind: "info" },
    ]);
  });

  it("refuses a plaintext over 2 MiB before asking for a password", async () => {
    const h = harness(null);
    h.world.lorebook.value = [loreEntry({ content: "\u0001".repeat(400_000) })];
    await h.files.exportLoreFile("lore_a");
    expect(h.transport.calls).toEqual([]);
    expect(h.shown).toEqual([
      { text: "Der Lore-Eintrag ist für eine Einzeldatei zu groß.", kind: "error" },
    ]);
  });

  it("refuses a file over 4 MiB before reading it", async () => {
    const h = harness(null);
    const big = {
      size: 4_194_305,
      text: () => Promise.reject(new Error("read")),
    } as unknown as File;
    await h.files.importLoreFileChosen(big);
    expect(h.shown[0]?.text).toBe("Die Lore-Datei ist größer als 4 MB und wird nicht geladen.");
  });

  it("loads a file as a new entry with its notes", async () => {
    const h = harness(
      portableFile(
        { category: "location", parentLocation: { id: "?", name: "Hafen" } },
        { language: "fr" },
      ),
    );
    await h.files.importLoreFileChosen(new File(["{}"], "x.zanto-lore"));
    expect(h.world.lorebook.value).toHaveLength(2);
    expect(h.shown[0]?.text).toBe(
      [
        "„Burg“ wurde als neuer Lore-Eintrag geladen.",
        "Originalsprache: Français.",
        "Die gespeicherte übergeordnete Location wurde nicht gefunden und muss neu zugeordnet werden.",
        "Die geladene Location ist in allen Chats zunächst deaktiviert.",
      ].join("\n\n"),
    );
  });

  it("changes nothing when the user cancels", async () => {
    const h = harness(null);
    await h.files.importLoreFileChosen(new File(["{}"], "x.zanto-lore"));
    expect(h.shown).toEqual([]);
    expect(h.world.lorebook.value).toHaveLength(1);
  });
});
