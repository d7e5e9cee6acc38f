import { signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useTransport } from "../../shell/bridge";
import { createBusyOverlay } from "../../shell/dialogs";
import { createFakeTransport, type FakeHandler } from "../../shell/fake-transport";
import { BASE_STRINGS, loadBaseStrings } from "../../shell/i18n";
import type { Language } from "../../shell/languages";
import { emptyUiResumeState } from "../../shell/resume";
import { createPersistence } from "../persistence";
import { createFakePieces } from "../persistence/pieces-fixture";
import { collectState, createAppState } from "../state";
import { buildBackupPayload, isoTimestamp } from "./backup-payload";
import { restoreBackup, type RestoreCurrent } from "./backup-restore";
import { createBackupButtons } from "./backup-buttons";

// The backup's payload, its restore rules and the export and import flows over a fake store.

/** Each test's page ends with it: a save it still had due would reach the next test's store. */
const pagesToEnd: { dispose(): void }[] = [];

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  for (const page of pagesToEnd.splice(0)) page.dispose();
  vi.restoreAllMocks();
});

const RESUME = emptyUiResumeState("de");

function currentOf(state = createAppState({ initialStatusLine: "" })): RestoreCurrent {
  return {
    snapshot: collectState(state, RESUME),
    activeCharacterId: state.profiles.activeCharacterId.peek(),
    activePlayerId: state.profiles.activePlayerId.peek(),
    activeGroupId: state.profiles.activeGroupId.peek(),
    activeSceneId: "",
    activeLoreId: "",
  };
}

const message = (id: string, role: string) => ({ id, role, content: "Hallo", timestamp: "" });

function chatOf(id: string, extra: Record<string, unknown> = {}) {
  return {
    id,
    title: "Chat",
    charId: "c1",
    playerId: "p1",
    messages: [message(`${id}-m`, "user")],
    ...extra,
  };
}

const BASE_BACKUP = {
  version: "v3.5.9",
  characters: [{ id: "c1", name: "Lena" }],
  players: [{ id: "p1", name: "Max" }],
  chats: [chatOf("chat1")],
  activeChatId: "chat1",
};

describe("the backup payload", () => {
  it("lists its members in the file format's order and leaves the machine's settings out", () => {
    const snapshot = collectState(createAppState({ initialStatusLine: "" }), RESUME);
    const keys = Object.keys(buildBackupPayload(snapshot));
    expect(keys.slice(0, 6)).toEqual([
      "version",
      "currentLang",
      "characters",
      "players",
      "groups",
      "chats",
    ]);
    expect(keys.at(-1)).toBe("isFullscreen");
    expect(keys).toHaveLength(40);
    for (const absent of ["lang", "uiResumeState", "koboldCppPath", "modelDirectory"]) {
      expect(keys).not.toContain(absent);
    }
    expect(buildBackupPayload(snapshot).version).toBe("v3.5.9");
  });

  it("dates files in UTC with milliseconds", () => {
    expect(isoTimestamp(new Date(Date.UTC(2026, 0, 2, 3, 4, 5, 6)))).toBe(
      "2026-01-02T03:04:05.006Z",
    );
  });
});

describe("the restore rules", () => {
  it.each([
    ["no auto-lock minutes gives 15", {}, (r: Settled) => r.settings.securityAutoLockMinutes, 15],
    [
      "no chat-controls switch shows them",
      {},
      (r: Settled) => r.settings.isChatControlsVisible,
      true,
    ],
    [
      "no voice-typing switch hides it",
      {},
      (r: Settled) => r.settings.showWindowsVoiceTypingButton,
      false,
    ],
    [
      "an unknown size mode is auto",
      { uiScaleMode: "x" },
      (r: Settled) => r.settings.uiScaleMode,
      "auto",
    ],
    ["a known language is taken", { currentLang: "fr" }, (r: Settled) => r.records.lang, "fr"],
    ["an unknown language is kept", { currentLang: "xx" }, (r: Settled) => r.records.lang, "de"],
    [
      "a wrong light switch is kept",
      { isLightMode: "yes" },
      (r: Settled) => r.settings.isLightMode,
      false,
    ],
    [
      "an unknown font is kept",
      { chatFont: "Comic" },
      (r: Settled) => r.settings.chatFont,
      currentOf().snapshot.chatFont,
    ],
    [
      "no quote check turns it on",
      { quoteValidationEnabled: 1 },
      (r: Settled) => r.settings.quoteValidationEnabled,
      true,
    ],
  ])("%s", (_name, extra, read, expected) => {
    expect(read(restoreBackup({ ...BASE_BACKUP, ...extra }, currentOf()))).toEqual(expected);
  });

  it("starts the story so far over only when the backup brings another input mode", () => {
    const storyline = {
      privacyVersion: 1,
      text: "Bisher geschah",
      language: "de",
      coveredMessageCount: 1,
    };
    const backup = { ...BASE_BACKUP, chats: [chatOf("chat1", { storyline })] };
    const same = restoreBackup({ ...backup, playerInputMode: "strict" }, currentOf());
    expect(same.records.chats[0]?.storyline.text).toBe("Bisher geschah");
    const other = restoreBackup({ ...backup, playerInputMode: "classic" }, currentOf());
    expect(other.settings.playerInputMode).toBe("classic");
    expect(other.records.chats[0]?.storyline.text).toBe("");
    expect(other.records.chats[0]?.storyline.needsRebuild).toBe(true);
  });

  it("opens the backup's chat, or none when it names no restored chat", () => {
    const opened = restoreBackup(BASE_BACKUP, currentOf());
    expect(opened.records.activeChatId).toBe("chat1");
    expect(opened.records.activeCharacterId).toBe("c1");
    expect(opened.openChatView).toEqual({ activeTab: "char", activeChatContext: "char" });
    const none = restoreBackup({ ...BASE_BACKUP, activeChatId: "gone" }, currentOf());
    expect(none.records.activeChatId).toBe("");
    expect(none.openChatView).toBeNull();
  });

  it.each([[null], [[]], [{ version: 3 }], [{}]])("refuses %j without a version text", (value) => {
    expect(() => restoreBackup(value, currentOf())).toThrow();
  });
});

type Settled = ReturnType<typeof restoreBackup>;

interface Script {
  passwords: (string | null)[];
  confirms: boolean[];
}

function harness(
  handlers: Record<string, FakeHandler>,
  script: Script,
  loadLanguageTexts: (code: Language) => Promise<boolean> = loadBaseStrings,
) {
  const batches: unknown[] = [];
  const pieces = createFakePieces();
  const busyOverlay = createBusyOverlay();
  /** Each command and box in turn, with the busy view's text at that moment ("-" for none). */
  const timeline: string[] = [];
  const note = (event: string) => {
    timeline.push(`${event} | ${busyOverlay.shown.peek()?.text ?? "-"}`);
  };
  const noted = (name: string, handler: FakeHandler): FakeHandler => {
    return (args) => {
      note(name);
      return handler(args);
    };
  };
  const commands: Record<string, FakeHandler> = {
    hold_state_pieces: (args) => pieces.hold(args),
    save_state_pieces: (args) => {
      batches.push(pieces.join(args));
      return null;
    },
    ...handlers,
  };
  const transport = createFakeTransport(
    Object.fromEntries(
      Object.entries(commands).map(([name, handler]) => [name, noted(name, handler)]),
    ),
  );
  useTransport(transport);
  const state = createAppState({ initialStatusLine: "" });
  state.shell.stateLoaded.value = true;
  const messages: { text: string; kind: string | undefined }[] = [];
  const dialogs = {
    showMessage: (text: string, options?: { kind?: string }) => {
      note(`${options?.kind ?? "info"} box`);
      messages.push({ text, kind: options?.kind });
      return Promise.resolve();
    },
    showConfirm: (text: string) => {
      note("confirm box");
      messages.push({ text, kind: "confirm" });
      return Promise.resolve(script.confirms.shift() ?? false);
    },
    showPrompt: () => Promise.resolve(null),
  };
  const persistence = createPersistence({
    state,
    showMessage: dialogs.showMessage,
    // No load runs here, so there is nothing to check in idle time.
    runInIdleTime: () => undefined,
    buildUiResumeState: () => RESUME,
  });
  // The state is stored as it stands: the save that watching it first asks for would come a
  // second later, in the middle of a test on a busy machine.
  persistence.cancelPendingSave();
  pagesToEnd.push(persistence);
  const downloads: { name: string; text: string }[] = [];
  const contextChats: string[] = [];
  const chooserOpenings: string[] = [];
  const transfer = createBackupButtons({
    state,
    dialogs,
    busyOverlay,
    uiStrings: signal(BASE_STRINGS.de),
    askFilePassword: () => {
      note("password box");
      return Promise.resolve(script.passwords.shift() ?? null);
    },
    downloadText: (name, _type, text) => downloads.push({ name, text }),
    chooseFile: (accept) => chooserOpenings.push(accept),
    collectState: persistence.collectState,
    cancelPendingSave: persistence.cancelPendingSave,
    saveAllState: persistence.saveAllState,
    openContextChat: () => contextChats.push(state.profiles.activeTab.peek()),
    forgetSamplingChat: () => undefined,
    setWindowFullscreen: () => Promise.resolve(),
    loadLanguageTexts,
    now: () => new Date(Date.UTC(2026, 11, 17, 22, 0, 0, 0)),
  });
  return {
    transport,
    state,
    busyOverlay,
    timeline,
    messages,
    downloads,
    transfer,
    batches,
    contextChats,
    persistence,
    chooserOpenings,
  };
}

const file = (text: string) => new File([text], "backup.zanto-backup");
/**
 * The arguments of the export's call, none when it made none. The page's own save may come
 * first: it follows a second after a change, and the export's code can take longer to load.
 */
function encryptArgs(h: ReturnType<typeof harness>) {
  return h.transport.calls.find((call) => call.name === "encrypt_database_backup")?.args ?? {};
}
const ENVELOPE = JSON.stringify({ format: "zanto-encrypted-backup", formatVersion: 1 });
/** How ZANTO writes an envelope's start; a file that starts so is handed on unread. */
const WRITTEN_OPENING = '{\n  "format": "zanto-encrypted-backup",\n';

// The buttons' code loads on first use; the click is answered before it is there.
describe("the backup buttons before their code has loaded", () => {
  it("open the import's file chooser within the click", () => {
    const h = harness({}, { passwords: [], confirms: [] });
    h.transfer.chooseBackupFile();
    expect([h.chooserOpenings, h.transfer.code.module.value]).toEqual([
      ["application/json,.json,.zanto-backup"],
      null,
    ]);
  });

  it("export the state of the click", async () => {
    const h = harness(
      { encrypt_database_backup: () => "sealed" },
      { passwords: ["langes Passwort"], confirms: [] },
    );
    const exported = h.transfer.exportEncryptedBackup();
    h.state.shell.lang.value = "en";
    await exported;
    const args = encryptArgs(h);
    const payload = JSON.parse(String((args.texts as string[])[0])) as { currentLang: string };
    expect([payload.currentLang, h.downloads.length]).toEqual(["de", 1]);
  });
});

describe("the backup export", () => {
  it("sends nothing when the password is cancelled", async () => {
    const h = harness({}, { passwords: [null], confirms: [] });
    await h.transfer.exportEncryptedBackup();
    expect([encryptArgs(h), h.messages]).toEqual([{}, []]);
  });

  it("downloads the envelope under its fixed name, or shows the native text and none", async () => {
    const h = harness(
      { encrypt_database_backup: (args) => `sealed:${String(args.createdAt)}` },
      { passwords: ["langes Passwort"], confirms: [] },
    );
    await h.transfer.exportEncryptedBackup();
    const args = encryptArgs(h);
    expect(Object.keys(JSON.parse(String((args.texts as string[])[0])) as object)[0]).toBe(
      "version",
    );
    expect(args.appVersion).toBe("v3.5.9");
    expect(h.downloads).toEqual([
      {
        name: "zanto_database_backup_verschluesselt.zanto-backup",
        text: "sealed:2026-12-17T22:00:00.000Z",
      },
    ]);
    const failing = harness(
      {
        encrypt_database_backup: () => {
          throw new Error("Die Sicherung ist für die Verschlüsselung zu groß.");
        },
      },
      { passwords: ["langes Passwort"], confirms: [] },
    );
    await failing.transfer.exportEncryptedBackup();
    expect(failing.downloads).toEqual([]);
    expect(failing.messages).toEqual([
      { text: "Die Sicherung ist für die Verschlüsselung zu groß.", kind: "error" },
    ]);
  });
});

describe("the backup import", () => {
  it("asks again after a wrong password and changes nothing when cancelled", async () => {
    const h = harness(
      {
        decrypt_database_backup: () => {
          throw new Error("Passwort falsch oder verschlüsselte Daten beschädigt.");
        },
      },
      { passwords: ["eins", "zwei", null], confirms: [] },
    );
    const before = collectState(h.state, RESUME);
    await h.transfer.importBackupFile(file(ENVELOPE));
    expect(h.transport.calls.map((call) => call.args.password)).toEqual(["eins", "zwei"]);
    expect(h.messages.map((m) => m.kind)).toEqual(["error", "error"]);
    expect(collectState(h.state, RESUME)).toEqual(before);
    expect(h.batches).toEqual([]);
  });

  it.each([
    ["an envelope in another layout", ENVELOPE],
    ["an envelope as ZANTO writes it", `${WRITTEN_OPENING}  "formatVersion": 1\n  }\n}`],
  ])("hands %s to the native side as the file's text", async (_name, text) => {
    const h = harness(
      {
        decrypt_database_backup: () => {
          throw new Error("Die verschlüsselte Sicherungsdatei ist ungültig.");
        },
      },
      { passwords: ["passwort", null], confirms: [] },
    );
    await h.transfer.importBackupFile(file(text));
    expect(h.transport.calls.map((call) => call.args.texts)).toEqual([[text]]);
    expect(h.messages).toEqual([
      { text: "Die verschlüsselte Sicherungsdatei ist ungültig.", kind: "error" },
    ]);
    expect(h.batches).toEqual([]);
  });

  it("tells a file it cannot read apart from a broken one", async () => {
    const h = harness({}, { passwords: [], confirms: [] });
    const unreadable = {
      size: 10,
      slice: () => ({ text: () => Promise.reject(new Error("NotReadableError")) }),
    } as unknown as File;
    await h.transfer.importBackupFile(unreadable);
    expect(h.messages).toEqual([
      { text: "Die Sicherungsdatei konnte nicht gelesen werden.", kind: "error" },
    ]);
  });

  it("restores a decrypted backup in one write and reports success", async () => {
    const h = harness(
      { decrypt_database_backup: () => JSON.stringify(BASE_BACKUP) },
      { passwords: ["passwort"], confirms: [true] },
    );
    h.state.ai.koboldCppPath.value = "/opt/kobold";
    h.state.workspaces.settingsOpen.value = true;
    // Saved as the page saves them, so only the import's own write is counted below.
    h.persistence.cancelPendingSave();
    await h.transfer.importBackupFile(file(ENVELOPE));
    expect(h.batches).toHaveLength(1);
    expect(h.state.profiles.characters.value.map((c) => c.name)).toEqual(["Lena"]);
    expect(h.state.chats.activeChatId.value).toBe("chat1");
    expect(h.state.ai.koboldCppPath.value).toBe("/opt/kobold");
    expect(h.state.workspaces.settingsOpen.value).toBe(false);
    expect(h.messages.at(-1)).toEqual({ text: "Datenbank erfolgreich importiert!", kind: "info" });
  });

  it("imports a plain backup only after the legacy warning", async () => {
    const declined = harness({}, { passwords: [], confirms: [false] });
    await declined.transfer.importBackupFile(file(JSON.stringify(BASE_BACKUP)));
    expect(declined.messages).toHaveLength(1);
    expect(declined.batches).toEqual([]);
    const accepted = harness({}, { passwords: [], confirms: [true, true] });
    await accepted.transfer.importBackupFile(file(JSON.stringify(BASE_BACKUP)));
    expect(accepted.batches).toHaveLength(1);
  });

  it.each([
    ["not JSON", "{", []],
    ["a plain null", "null", [true]],
    ["no version", JSON.stringify({ characters: [] }), [true]],
    ["an envelope as ZANTO writes it, cut short", `${WRITTEN_OPENING}  "formatVersion": 1`, []],
  ])("ends %s with the generic error and no change", async (_name, text, confirms) => {
    const h = harness({}, { passwords: [], confirms: [...confirms] });
    await h.transfer.importBackupFile(file(text));
    expect(h.messages.at(-1)).toEqual({ text: "Error importing database.", kind: "error" });
    expect(h.batches).toEqual([]);
  });

  it.each([
    ["whose texts load takes it", true, "pl", "Datenbank erfolgreich importiert!"],
    ["whose texts do not load changes nothing", false, "de", "Error importing database."],
  ] as const)("a backup in a language %s", async (_name, loads, shownLanguage, told) => {
    const h = harness({}, { passwords: [], confirms: [true, true] }, (code) =>
      loads ? loadBaseStrings(code) : Promise.resolve(false),
    );
    await h.transfer.importBackupFile(file(JSON.stringify({ ...BASE_BACKUP, currentLang: "pl" })));
    expect(h.state.shell.lang.value).toBe(shownLanguage);
    // The page's own saves of its unchanged state may come meanwhile; only the backup's matters.
    expect(JSON.stringify(h.batches).includes("Lena")).toBe(loads);
    expect(h.state.profiles.characters.value.some((c) => c.name === "Lena")).toBe(loads);
    expect(h.messages.at(-1)?.text).toBe(told);
  });

  it("puts every cell back when the final write fails", async () => {
    const h = harness(
      {
        save_state_pieces: () => {
          throw new Error("disk full");
        },
      },
      { passwords: [], confirms: [true, true] },
    );
    h.state.profiles.characters.value = [
      { ...h.state.profiles.characters.value[0]!, name: "Vorher" },
    ];
    const before = collectState(h.state, RESUME);
    const tab = h.state.profiles.activeTab.value;
    await h.transfer.importBackupFile(file(JSON.stringify(BASE_BACKUP)));
    h.persistence.cancelPendingSave();
    expect(collectState(h.state, RESUME)).toEqual(before);
    expect(h.state.profiles.activeTab.value).toBe(tab);
    expect(h.messages.at(-1)).toEqual({ text: "Error importing database.", kind: "error" });
  });

  it("refuses a file over 280 MiB before reading it, and reads one of exactly 280 MiB", async () => {
    const h = harness({}, { passwords: [], confirms: [] });
    const sized = (size: number) => {
      const reads: number[] = [];
      const read = (from: number, to: number) => ({
        text: () => {
          reads.push(to - from);
          return Promise.resolve("{");
        },
      });
      const fake = {
        size,
        // As a file's: a negative start counts from the end, a missing end is the end.
        slice: (from: number, to = size) => read(from < 0 ? size + from : from, Math.min(to, size)),
        ...read(0, size),
      } as unknown as File;
      return { fake, reads };
    };
    const over = sized(293_601_281);
    await h.transfer.importBackupFile(over.fake);
    expect(over.reads).toEqual([]);
    expect(h.messages[0]?.text).toContain("280 MB");
    const exact = sized(293_601_280);
    await h.transfer.importBackupFile(exact.fake);
    // Its opening and end first, then, as it is no envelope written by ZANTO, the whole file.
    expect(exact.reads).toEqual([WRITTEN_OPENING.length, "\n  }\n}".length, 293_601_280]);
  });
});

const DECRYPTING = "Die Sicherungsdatei wird gelesen und entschlüsselt …";
const RESTORING = "Die Daten werden wiederhergestellt und gespeichert …";
const ENCRYPTING = "Die Sicherung wird verschlüsselt und geschrieben …";
const refuse =
  (text: string): FakeHandler =>
  () => {
    throw new Error(text);
  };

describe("the busy view over the backup's long steps", () => {
  it.each<[string, "export" | "import", Record<string, FakeHandler>, Script, string[]]>([
    [
      "an export",
      "export",
      { encrypt_database_backup: () => "sealed" },
      { passwords: ["langes Passwort"], confirms: [] },
      ["password box | -", `encrypt_database_backup | ${ENCRYPTING}`, "info box | -"],
    ],
    [
      "an export the native side refuses",
      "export",
      { encrypt_database_backup: refuse("Die Sicherung ist für die Verschlüsselung zu groß.") },
      { passwords: ["langes Passwort"], confirms: [] },
      ["password box | -", `encrypt_database_backup | ${ENCRYPTING}`, "error box | -"],
    ],
    [
      "an import",
      "import",
      { decrypt_database_backup: () => JSON.stringify(BASE_BACKUP) },
      { passwords: ["passwort"], confirms: [true] },
      [
        "password box | -",
        `decrypt_database_backup | ${DECRYPTING}`,
        "confirm box | -",
        `hold_state_pieces | ${RESTORING}`,
        `save_state_pieces | ${RESTORING}`,
        "info box | -",
      ],
    ],
    [
      "an import after a wrong password",
      "import",
      { decrypt_database_backup: refuse("Passwort falsch oder verschlüsselte Daten beschädigt.") },
      { passwords: ["eins", null], confirms: [] },
      [
        "password box | -",
        `decrypt_database_backup | ${DECRYPTING}`,
        "error box | -",
        "password box | -",
      ],
    ],
    [
      "an import whose decrypted text is no backup",
      "import",
      { decrypt_database_backup: () => "{" },
      { passwords: ["passwort"], confirms: [] },
      ["password box | -", `decrypt_database_backup | ${DECRYPTING}`, "error box | -"],
    ],
    [
      "an import whose write fails",
      "import",
      {
        decrypt_database_backup: () => JSON.stringify(BASE_BACKUP),
        save_state_pieces: refuse("disk full"),
      },
      { passwords: ["passwort"], confirms: [true] },
      [
        "password box | -",
        `decrypt_database_backup | ${DECRYPTING}`,
        "confirm box | -",
        `hold_state_pieces | ${RESTORING}`,
        `save_state_pieces | ${RESTORING}`,
        "error box | -",
      ],
    ],
  ])("shows over %s only while its calls run", async (_name, flow, handlers, script, timeline) => {
    const h = harness(handlers, script);
    await (flow === "export"
      ? h.transfer.exportEncryptedBackup()
      : h.transfer.importBackupFile(file(ENVELOPE)));
    h.persistence.cancelPendingSave();
    expect(h.timeline).toEqual(timeline);
    expect(h.busyOverlay.shown.value).toBeNull();
  });

  it("leaves the buttons without effect while an import decrypts", async () => {
    // The first decryption waits to be let through; any later one would answer at once.
    let open: (text: string) => void = () => undefined;
    const held = new Promise<string>((resolve) => {
      open = resolve;
    });
    let decryptions = 0;
    const h = harness(
      {
        decrypt_database_backup: () => (decryptions++ === 0 ? held : JSON.stringify(BASE_BACKUP)),
        encrypt_database_backup: () => "sealed",
      },
      { passwords: ["passwort", "zweites"], confirms: [true] },
    );
    const importing = h.transfer.importBackupFile(file(ENVELOPE));
    await vi.waitFor(() => {
      expect(h.busyOverlay.shown.value?.text).toBe(DECRYPTING);
    });
    await h.transfer.importBackupFile(file(ENVELOPE));
    await h.transfer.exportEncryptedBackup();
    h.transfer.chooseBackupFile();
    expect(h.transport.calls.map((call) => call.name)).toEqual(["decrypt_database_backup"]);
    expect([h.chooserOpenings, h.timeline]).toEqual([
      [],
      ["password box | -", `decrypt_database_backup | ${DECRYPTING}`],
    ]);
    open(JSON.stringify(BASE_BACKUP));
    await importing;
    expect(h.messages.at(-1)).toEqual({ text: "Datenbank erfolgreich importiert!", kind: "info" });
    // Once it has ended, the buttons work again.
    h.transfer.chooseBackupFile();
    expect(h.chooserOpenings).toHaveLength(1);
  });
});
