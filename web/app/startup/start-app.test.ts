import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { inputModeTexts } from "../../chat";
import { pick } from "../../shell/languages";
import { DATA_PROTECTION_STRINGS } from "../../shell/protection";
import { fakePage } from "./page-fixture";
import type { ShellPage } from "./shell-page";

// Start-up order, the fatal no-save state, and quitting.

const FATAL_DE =
  "Die privaten App-Daten konnten nicht vollständig und sicher geladen werden. ZANTO speichert vorsichtshalber keine Ersatzdaten.";

/** A store that has been through a first start: a language and an input mode were chosen. */
const SETTLED = { setting_language: "de", setting_player_input_mode: "strict" };

async function start(page: ShellPage): Promise<void> {
  const running = page.startApp();
  // The texts of a stored language beyond German and English are modules of their own: they
  // arrive in real time, and the fake clock goes on once they are in.
  await vi.advanceTimersByTimeAsync(0);
  await vi.dynamicImportSettled();
  await vi.advanceTimersByTimeAsync(100);
  await running;
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("a fresh installation", () => {
  it("starts in order and writes nothing until both first-start choices are made", async () => {
    const { page, store, features, pickLanguage } = fakePage();
    await start(page);
    expect(features.calls).toEqual([
      "measureViewport",
      "measureViewport",
      "checkDataProtection",
      "openContextChat",
      "restartAutoLockTimer",
      "setTheme:dark",
      "show",
      "setFocus",
      "detectHardware",
      "pollHealth",
    ]);
    expect(features.createdChats).toEqual([[]]);
    const { shell, profiles } = page.state;
    expect([shell.stateLoaded.value, shell.languagePickerOpen.value]).toEqual([true, true]);
    expect(shell.inputModeSetupPending.value).toBe(true);
    expect(profiles.characters.value.map((c) => c.id)).toEqual(["default_char"]);

    page.state.appearance.isLightMode.value = true;
    await vi.advanceTimersByTimeAsync(5_000);
    expect(store.batches).toEqual([]);

    await pickLanguage("en");
    await vi.advanceTimersByTimeAsync(5_000);
    expect(shell.lang.value).toBe("en");
    expect(profiles.characters.value[0]?.name).toBe("AI Character");
    expect(store.singleWrites).toEqual([{ key: "setting_language", value: "en" }]);
    expect(store.batches).toEqual([]);

    shell.inputModeSetupPending.value = false;
    await vi.advanceTimersByTimeAsync(1_000);
    expect(store.batches).toHaveLength(1);
  });

  it("opens the picker for an unsupported stored language and keeps German", async () => {
    const { page } = fakePage({ setting_language: "xx" });
    await start(page);
    expect(page.state.shell.languagePickerOpen.value).toBe(true);
    expect(page.state.shell.lang.value).toBe("de");
  });

  it("renames the untouched default profiles into a stored language", async () => {
    const { page } = fakePage({
      setting_language: "fr",
      holma_rp_chars: JSON.stringify([{ id: "default_char", name: "AI Character" }]),
    });
    await start(page);
    expect(page.state.shell.languagePickerOpen.value).toBe(false);
    expect(page.state.profiles.characters.value[0]?.name).toBe("Personnage IA");
  });
});

describe("a stored language beyond German and English", () => {
  it("has its texts before the data-protection check, the first screen that can show", async () => {
    const { page, features } = fakePage({ ...SETTLED, setting_language: "pl" });
    page.state.shell.lang.subscribe((lang) => features.calls.push(`lang:${lang}`));
    await start(page);
    expect(features.calls.slice(0, 5)).toEqual([
      "lang:de",
      "measureViewport",
      "measureViewport",
      "lang:pl",
      "checkDataProtection",
    ]);
    expect(page.state.shell.statusLine.value).toBe("⚪ System gotowy. Wybierz model.");
    expect(pick(DATA_PROTECTION_STRINGS, "pl").sectionTitle).toBe("Ochrona hasłem i szyfrowanie");
    expect(inputModeTexts("pl").setupTitle).toBe("Jak chcesz pisać tury gracza?");
  });
});

describe("the fatal no-save state", () => {
  it("shows the fatal text with the read error and never writes, not even on close", async () => {
    const { page, store, features } = fakePage({ ...SETTLED, holma_rp_lorebook: "[]" });
    store.failingReads.set(
      "holma_rp_lorebook",
      "Passwort falsch oder verschlüsselte Daten beschädigt.",
    );
    await start(page);
    expect(features.dialogs).toEqual([
      {
        kind: "fatal",
        text: `${FATAL_DE}\n\nError: Der geschützte Datenbereich „holma_rp_lorebook“ konnte nicht gelesen werden.\nPasswort falsch oder verschlüsselte Daten beschädigt.`,
      },
    ]);
    expect(features.calls).toEqual(expect.arrayContaining(["show", "setFocus"]));
    expect(features.calls).not.toContain("detectHardware");
    expect(page.state.shell.stateLoaded.value).toBe(false);

    page.state.chats.chats.value = [];
    page.state.appearance.isLightMode.value = true;
    await vi.advanceTimersByTimeAsync(5_000);
    features.requestClose();
    await vi.advanceTimersByTimeAsync(0);
    expect(features.calls.at(-1)).toBe("destroy");
    expect(features.dialogs).toHaveLength(1);
    expect([store.batches, store.singleWrites]).toEqual([[], []]);
  });

  it.each(["{not json", '{"id":"chat_1"}', "42"])(
    "refuses a damaged chat list %j and leaves it as stored",
    async (damaged) => {
      const { page, store, features } = fakePage({ ...SETTLED, holma_rp_chats_v2: damaged });
      await start(page);
      expect(features.dialogs[0]?.text).toContain("„holma_rp_chats_v2“");
      expect(features.createdChats).toEqual([]);
      page.state.chats.chats.value = [];
      await vi.advanceTimersByTimeAsync(5_000);
      expect(store.batches).toEqual([]);
      expect(store.values.get("holma_rp_chats_v2")).toBe(damaged);
    },
  );

  it("ends after a failed data-protection gate without reading a protected key", async () => {
    const { page, store, features } = fakePage(SETTLED);
    features.gate.passes = false;
    await start(page);
    expect(store.reads).toEqual(["setting_light_mode", "setting_ui_scale", "setting_language"]);
    expect(page.state.shell.stateLoaded.value).toBe(false);
    expect(features.calls).not.toContain("show");
  });
});

describe("the load", () => {
  it("goes on when the window refuses the stored full screen", async () => {
    const { page, features } = fakePage({ ...SETTLED, setting_fullscreen: "true" });
    features.fullscreenRefused = true;
    await start(page);
    expect(features.calls).toContain("setFullscreen:true");
    expect(page.state.appearance.isFullscreen.value).toBe(false);
    expect(page.state.shell.stateLoaded.value).toBe(true);
  });

  it("migrates the legacy chat only when no chat list was ever stored", async () => {
    const legacy = JSON.stringify([
      { role: "user", content: "Hallo" },
      "kaputt",
      { role: "ai", content: "Willkommen." },
    ]);
    const never = fakePage({ ...SETTLED, holma_rp_chat: legacy });
    await start(never.page);
    expect(never.features.createdChats.map((messages) => messages.length)).toEqual([2]);

    const emptied = fakePage({ ...SETTLED, holma_rp_chat: legacy, holma_rp_chats_v2: "[]" });
    await start(emptied.page);
    expect(emptied.features.createdChats).toEqual([]);
  });

  it("opens the stored chat with its player, tab, context and group", async () => {
    const chats = [
      { id: "c1", charId: "default_char", playerId: "p2", messages: [] },
      { id: "c2", isGroup: true, groupId: "g2", playerId: "p2", messages: [] },
    ];
    const { page, features } = fakePage({
      ...SETTLED,
      holma_rp_players: JSON.stringify([{ id: "p1" }, { id: "p2" }]),
      holma_rp_groups: JSON.stringify([{ id: "g1" }, { id: "g2" }]),
      holma_rp_chats_v2: JSON.stringify(chats),
      holma_rp_active_chat: "c2",
    });
    await start(page);
    const { profiles, chats: chatCells } = page.state;
    expect(chatCells.openChat.value?.id).toBe("c2");
    expect([profiles.activePlayerId.value, profiles.activeGroupId.value]).toEqual(["p2", "g2"]);
    expect([profiles.activeTab.value, profiles.activeChatContext.value]).toEqual([
      "group",
      "group",
    ]);
    expect(features.calls).not.toContain("openContextChat");
    expect(chatCells.chatMemory.value).toEqual({ player_p2_group_g2: "c2" });
  });

  it("polls the health every 2,000 ms after the first round, until the page goes", async () => {
    const { page, features } = fakePage(SETTLED);
    await start(page);
    const polls = () => features.calls.filter((name) => name === "pollHealth").length;
    expect(polls()).toBe(1);
    await vi.advanceTimersByTimeAsync(4_000);
    expect(polls()).toBe(3);
    page.stopApp();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(polls()).toBe(3);
    expect(features.calls).toEqual(
      expect.arrayContaining(["stopTheater:false", "stopSpeech:false", "disposeFeatures"]),
    );
  });
});

describe("quitting", () => {
  async function started(stored: Record<string, string> = SETTLED) {
    const fixture = fakePage(stored);
    await start(fixture.page);
    fixture.features.calls.length = 0;
    return fixture;
  }

  it("asks, saves all state, stops what runs and destroys the window", async () => {
    const { page, store, features } = await started();
    page.state.appearance.isLightMode.value = true;
    features.requestClose();
    expect(features.dialogs.at(-1)).toMatchObject({ kind: "confirm", title: "ZANTO beenden?" });
    features.answerConfirm(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(store.batches).toHaveLength(1);
    expect(store.values.get("setting_light_mode")).toBe("true");
    expect(features.calls).toEqual([
      "cancelGeneration",
      "stopTheater:false",
      "stopSpeech:false",
      "destroy",
    ]);
    await vi.advanceTimersByTimeAsync(5_000);
    expect(store.batches).toHaveLength(1);
  });

  it("does nothing when refused, and ignores a second request while asking", async () => {
    const { page, store, features } = await started();
    void page.quitApp();
    void page.quitApp();
    expect(features.dialogs.filter((d) => d.kind === "confirm")).toHaveLength(1);
    features.answerConfirm(false);
    await vi.advanceTimersByTimeAsync(0);
    expect([features.calls, store.batches]).toEqual([[], []]);
    expect(page.state.shell.isClosing.value).toBe(false);
  });

  it("keeps the window open and stops nothing when the final save fails", async () => {
    const { page, store, features } = await started();
    store.batchFailures.push("ZANTO ist gesperrt.");
    const quitting = page.quitApp();
    features.answerConfirm(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(features.dialogs.at(-1)).toMatchObject({
      kind: "error",
      title: "Speichern fehlgeschlagen",
    });
    features.closeMessage();
    await quitting;
    expect(features.calls).toEqual([]);
    expect(page.state.shell.isClosing.value).toBe(false);
  });

  it("closes without saving while the language picker is open", async () => {
    const { page, store, features } = await started({ setting_player_input_mode: "classic" });
    expect(page.state.shell.languagePickerOpen.value).toBe(true);
    const quitting = page.quitApp();
    features.answerConfirm(true);
    await quitting;
    expect(store.batches).toEqual([]);
    expect(features.calls.at(-1)).toBe("destroy");
  });

  it("closes without saving when the request comes while the load still runs", async () => {
    const { page, store, features } = fakePage(SETTLED);
    const running = page.startApp();
    await Promise.resolve();
    expect(page.state.shell.stateLoaded.value).toBe(false);
    features.requestClose();
    features.answerConfirm(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(features.calls).toContain("destroy");
    expect(store.batches).toEqual([]);
    await vi.advanceTimersByTimeAsync(100);
    await running;
  });

  it("reports a window that cannot be destroyed and stays usable", async () => {
    const { page, features } = await started();
    features.destroyRefused = true;
    const quitting = page.quitApp();
    features.answerConfirm(true);
    await quitting;
    expect(features.dialogs.at(-1)).toEqual({
      kind: "error",
      text: "ZANTO konnte nicht geschlossen werden.",
      title: "ZANTO beenden?",
    });
    expect(console.error).toHaveBeenCalledWith("Could not close ZANTO:", expect.any(Error));
    expect(page.state.shell.isClosing.value).toBe(false);
  });
});

describe("the end of the session", () => {
  async function started(stored: Record<string, string> = SETTLED) {
    const fixture = fakePage(stored);
    await start(fixture.page);
    fixture.features.calls.length = 0;
    return fixture;
  }

  it("saves the pending change at once without asking, even with the quit question open", async () => {
    const { page, store, features } = await started();
    void page.quitApp();
    page.state.appearance.isLightMode.value = true;
    features.endSession();
    await vi.advanceTimersByTimeAsync(0);
    expect(store.batches).toHaveLength(1);
    expect(store.values.get("setting_light_mode")).toBe("true");
    expect(features.dialogs.filter((d) => d.kind !== "confirm")).toEqual([]);
    expect(features.calls).toEqual([
      "cancelGeneration",
      "stopTheater:false",
      "stopSpeech:false",
      "destroy",
    ]);
    // The debounced save of the change is not written a second time.
    await vi.advanceTimersByTimeAsync(5_000);
    expect(store.batches).toHaveLength(1);
  });

  it("logs a failed save and closes all the same, without a dialog", async () => {
    const { store, features } = await started();
    store.batchFailures.push("ZANTO ist gesperrt.");
    features.endSession();
    await vi.advanceTimersByTimeAsync(0);
    expect(console.error).toHaveBeenCalledWith("State save failed:", expect.any(Error));
    expect(features.dialogs).toEqual([]);
    expect(features.calls.at(-1)).toBe("destroy");
  });

  it.each([
    ["a first-start choice is pending", { setting_player_input_mode: "classic" }, false],
    ["a blocking data-protection screen is open", SETTLED, true],
  ])("closes without saving while %s", async (_, stored, blocking) => {
    const { page, store, features } = await started(stored);
    features.gate.blocking = blocking;
    page.state.appearance.isLightMode.value = true;
    features.endSession();
    await vi.advanceTimersByTimeAsync(0);
    expect(store.batches).toEqual([]);
    expect(features.calls).toEqual(blocking ? ["destroy"] : expect.arrayContaining(["destroy"]));
  });
});
