import { batch } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { fakePage } from "../startup/page-fixture";
import type { ShellPage } from "../startup";
import { PERSISTED_KEYS } from "../state";
import { emptyUiResumeState } from "../../shell/resume";

// The save queue, the debounced save, the immediate save and the failure report.

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

async function start(page: ShellPage): Promise<void> {
  const running = page.startApp();
  await vi.advanceTimersByTimeAsync(100);
  await running;
}

/** A page whose load has finished, so that changes are saved. */
function loadedPage(stored: Record<string, string> = {}) {
  const fixture = fakePage(stored);
  fixture.page.state.shell.stateLoaded.value = true;
  return fixture;
}

function storedValue(batch: { key: string; value: string }[] | undefined, key: string) {
  return batch?.find((entry) => entry.key === key)?.value;
}

describe("the debounced save", () => {
  it("writes once, 1,000 ms after the last of two changes, with the state after it", async () => {
    const { page, store } = loadedPage();
    await vi.advanceTimersByTimeAsync(1_000);
    store.batches.length = 0;
    const { layout } = page.state;
    layout.toolbarLayout.value = "icons";
    await vi.advanceTimersByTimeAsync(400);
    layout.toolbarLayout.value = "focus";
    await vi.advanceTimersByTimeAsync(999);
    expect(store.batches).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(store.batches).toHaveLength(1);
    expect(storedValue(store.batches[0], "setting_toolbar_layout")).toBe("focus");
    await vi.advanceTimersByTimeAsync(5_000);
    expect(store.batches).toHaveLength(1);
  });

  it("saves the scroll offsets of the last change, not those of the write", async () => {
    const { page, store, features } = loadedPage();
    features.scrollOffset = 120;
    page.state.ai.koboldCppPath.value = "/opt/a";
    features.scrollOffset = 480;
    await vi.advanceTimersByTimeAsync(1_000);
    const resume = storedValue(store.batches.at(-1), "holma_rp_ui_resume_state") ?? "";
    expect(JSON.parse(resume)).toMatchObject({ version: 1, scroll: { chat: 120 } });
  });

  it.each([
    ["before the load has finished", { stateLoaded: false, picker: false, setup: false }],
    ["while the language picker is open", { stateLoaded: true, picker: true, setup: false }],
    ["while the input-mode choice is pending", { stateLoaded: true, picker: false, setup: true }],
  ])("writes nothing %s", async (_, flags) => {
    const { page, store } = fakePage();
    const { shell } = page.state;
    batch(() => {
      shell.stateLoaded.value = flags.stateLoaded;
      shell.languagePickerOpen.value = flags.picker;
      shell.inputModeSetupPending.value = flags.setup;
    });
    page.state.appearance.isLightMode.value = true;
    page.state.workspaces.settingsOpen.value = true;
    await vi.advanceTimersByTimeAsync(5_000);
    expect(store.batches).toEqual([]);
  });

  it("counts opening a workspace as a change", async () => {
    const { page, store, features } = loadedPage();
    await vi.advanceTimersByTimeAsync(1_000);
    store.batches.length = 0;
    // Scrolling alone is no change; the workspace that opens after it saves the offset.
    features.scrollOffset = 50;
    page.state.workspaces.theaterOpen.value = true;
    await vi.advanceTimersByTimeAsync(1_000);
    expect(store.batches.map((entries) => entries.map(({ key }) => key))).toEqual([
      ["holma_rp_ui_resume_state"],
    ]);
    expect(JSON.parse(store.batches[0]?.[0]?.value ?? "{}")).toMatchObject({
      scroll: { chat: 50 },
    });
  });
});

describe("commitAndSave", () => {
  it("writes at once, and the debounce that follows finds nothing left to write", async () => {
    const { page, store } = loadedPage();
    await vi.advanceTimersByTimeAsync(1_000);
    store.batches.length = 0;
    page.state.appearance.accentColor.value = "#00ff00";
    await vi.advanceTimersByTimeAsync(500);
    await page.persistence.commitAndSave(() => {
      page.state.workspaces.systemMonitorOpen.value = false;
      page.state.layout.chatControlLayout.value = "double";
    });
    expect(store.batches).toHaveLength(1);
    expect(storedValue(store.batches[0], "setting_accent")).toBe("#00ff00");
    expect(storedValue(store.batches[0], "setting_chat_control_layout")).toBe("double");
    await vi.advanceTimersByTimeAsync(1_000);
    expect(store.batches).toHaveLength(1);
  });
});

describe("the batch", () => {
  it("holds the 43 entries in their fixed order, empty records included", async () => {
    const { page, store } = loadedPage();
    await page.persistence.saveAllState();
    const [batch] = store.batches;
    expect(batch?.map((entry) => entry.key)).toEqual(PERSISTED_KEYS.map(([key]) => key));
    expect(
      Object.fromEntries(
        [
          "holma_rp_chats_v2",
          "holma_rp_chat_memory",
          "holma_rp_active_chat",
          "setting_security_auto_lock_minutes",
          "setting_light_mode",
          "holma_rp_ui_resume_state",
        ].map((key) => [key, storedValue(batch, key)]),
      ),
    ).toEqual({
      holma_rp_chats_v2: "[]",
      holma_rp_chat_memory: "{}",
      holma_rp_active_chat: "",
      setting_security_auto_lock_minutes: "15",
      setting_light_mode: "false",
      holma_rp_ui_resume_state: JSON.stringify(emptyUiResumeState("de")),
    });
    expect(page.state.chats.chats.value).toEqual([]);
  });

  it("writes the chats exactly as their JSON, also after a chat was replaced", async () => {
    const { page, store } = fakePage({
      holma_rp_chats_v2: JSON.stringify([
        { id: "c1", charId: "default_char", playerId: "default_player", messages: [] },
        { id: "c2", mode: "free", playerId: "default_player", messages: [] },
      ]),
    });
    await start(page);
    const { chats } = page.state.chats;
    await page.persistence.saveAllState();
    const [first, second] = chats.value;
    if (!first || !second) throw new Error("chats not loaded");
    chats.value = [first, { ...second, title: "Umbenannt" }];
    await page.persistence.saveAllState();
    const written = store.batches.slice(-2).map((batch) => storedValue(batch, "holma_rp_chats_v2"));
    expect(written[1]).toBe(JSON.stringify(chats.value));
    expect(written[0]).not.toBe(written[1]);
  });

  it("goes out one after another, each with the state of its call, past a failure", async () => {
    const { page, store } = loadedPage();
    const { appearance } = page.state;
    store.batchFailures.push("Die Datenbank ist gesperrt.");
    appearance.accentColor.value = "#000001";
    const first = page.persistence.saveAllState();
    appearance.accentColor.value = "#000002";
    const second = page.persistence.saveAllState();
    await expect(first).rejects.toThrow("Die Datenbank ist gesperrt.");
    await expect(second).resolves.toBeUndefined();
    expect(store.batches.map((batch) => storedValue(batch, "setting_accent"))).toEqual(["#000002"]);
    expect(console.error).toHaveBeenCalledWith("State save queue failed:", expect.any(Error));
  });
});

describe("reportSaveFailure", () => {
  it("shows one dialog at a time and logs every failure", async () => {
    const { page, features } = loadedPage({ setting_language: "en" });
    page.state.shell.lang.value = "en";
    const { reportSaveFailure } = page.persistence;
    const first = reportSaveFailure(new Error("disk full"));
    void reportSaveFailure(new Error("disk still full"));
    expect(features.dialogs).toEqual([
      {
        kind: "error",
        title: "Saving failed",
        text: "ZANTO could not save the changes safely. The app remains open. Export a backup as a precaution and try again.\n\ndisk full",
      },
    ]);
    expect(console.error).toHaveBeenCalledTimes(2);
    features.closeMessage();
    await first;
    void reportSaveFailure("locked");
    expect(features.dialogs).toHaveLength(2);
    expect(features.dialogs[1]?.text.endsWith("\n\nlocked")).toBe(true);
  });

  it("reports a failed debounced save", async () => {
    const { page, store, features } = loadedPage();
    store.batchFailures.push("ZANTO ist gesperrt. Entsperre die App vor dem Speichern.");
    page.state.layout.spellcheckEnabled.value = false;
    await vi.advanceTimersByTimeAsync(1_000);
    expect(features.dialogs.at(-1)?.text).toMatch(
      /\n\nZANTO ist gesperrt\. Entsperre die App vor dem Speichern\.$/,
    );
  });

  it("reports a failed single-key write instead of failing", async () => {
    const { page, store, features } = loadedPage();
    store.singleWriteFailures.push("Ein Speicherschlüssel ist ungültig.");
    const saving = page.persistence.saveSetting("setting_koboldcpp_path", "/opt/k");
    await vi.advanceTimersByTimeAsync(0);
    expect(features.dialogs.at(-1)?.text).toMatch(/\n\nEin Speicherschlüssel ist ungültig\.$/);
    features.closeMessage();
    await expect(saving).resolves.toBeUndefined();
  });
});

describe("reads", () => {
  it("fail a protected read with the key and the store's own text", async () => {
    const { page, store } = fakePage();
    page.state.shell.lang.value = "en";
    store.failingReads.set("holma_rp_chars", "x");
    await expect(page.persistence.readProtectedState("holma_rp_chars")).rejects.toThrow(
      /^The protected data area “holma_rp_chars” could not be read\.\nx$/,
    );
    await expect(page.persistence.readState("holma_rp_chars")).resolves.toBeNull();
  });
});
