import { computed, signal } from "@preact/signals";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useTransport } from "../../shell/bridge";
import { createFakeTransport, type FakeHandler } from "../../shell/fake-transport";
import { renderView } from "../../shell/test-support/render";
import { applyLoreAddition } from "./lore-entry-import";
import { loreWorld, portableFile } from "./lore-online-fixture";
import { createLoreOnlineCells } from "./lore-online-cells";
import { createLoreOnline } from "./lore-online-model";
import { LoreOnlineView } from "./LoreOnlineView";

// The online model over a fake native side: downloads, the poll loop's pace, uploads.

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function harness(handlers: Record<string, FakeHandler>, confirm = true) {
  const transport = createFakeTransport(handlers);
  useTransport(transport);
  const world = loreWorld();
  const selected = signal("lore_a");
  const online = createLoreOnline({
    cells: createLoreOnlineCells("de", signal(false)),
    lorebook: world.lorebook,
    chats: world.chats,
    openChat: computed(() => null),
    profiles: () => world.profiles,
    language: signal("de"),
    selectedEntryId: selected,
    addLoreEntry: (addition) => {
      applyLoreAddition(world, addition);
      selected.value = addition.entry.id;
    },
    selectEntry: (id) => {
      selected.value = id;
    },
    setEntryLanguage: () => undefined,
    dialogs: {
      showMessage: () => Promise.resolve(),
      showConfirm: () => Promise.resolve(confirm),
    },
    openTrustedLink: () => Promise.resolve(),
    makeId: world.makeId,
  });
  return { transport, world, online, selected };
}

const polls = (h: ReturnType<typeof harness>) =>
  h.transport.calls.filter((call) => call.name === "poll_lore_account_link").length;

describe("the online lore", () => {
  it("adds a download as a new local entry and says so", async () => {
    const h = harness({
      download_web_lore: () =>
        JSON.stringify(
          portableFile({
            category: "location",
            locationOwners: [{ kind: "player", id: "?", name: "?" }],
          }),
        ),
    });
    await h.online.downloadLoreEntry({ id: "catalog_1" } as never);
    expect(h.world.lorebook.value.map((entry) => entry.name)).toEqual(["Taverne", "Burg"]);
    expect(h.selected.value).toBe(h.world.lorebook.value[1]?.id);
    expect(h.online.cells.loreWebStatus.value).toBe(
      "„Burg“ wurde als neuer lokaler Eintrag geladen. Originalsprache: Deutsch. 1 Personenzuordnung(en) müssen lokal neu gesetzt werden. Die Location ist in allen Chats zunächst deaktiviert.",
    );
    expect(h.online.cells.loreDownloadingId.value).toBe("");
  });

  it("stores nothing from a download over 2 MiB", async () => {
    const h = harness({ download_web_lore: () => `"${"x".repeat(2 * 1024 * 1024)}"` });
    await h.online.downloadLoreEntry({ id: "catalog_1" } as never);
    expect(h.world.lorebook.value).toHaveLength(1);
    expect(h.online.cells.loreWebError.value).toBe(
      "Der Online-Eintrag überschreitet die zulässige Größe von 2 MB.",
    );
  });

  it.each([
    [1, 3_000],
    [undefined, 5_000],
  ])("polls a link with interval %s every %i ms until connected", async (interval, pace) => {
    let answers = 0;
    const h = harness({
      begin_lore_account_link: () =>
        JSON.stringify({ device_code: "dev", user_code: "ABCD-EF23", expires_in: 600, interval }),
      poll_lore_account_link: () =>
        ++answers < 2 ? '{"status":"pending"}' : '{"status":"connected","display_name":" Leser "}',
    });
    await h.online.connectLoreAccount();
    expect(h.online.cells.loreLinkCode.value).toBe("ABCD-EF23");
    await vi.advanceTimersByTimeAsync(pace - 1);
    expect(polls(h)).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(polls(h)).toBe(1);
    await vi.advanceTimersByTimeAsync(pace);
    expect(polls(h)).toBe(2);
    expect(h.online.cells.loreAccount.value).toEqual({
      connected: true,
      displayName: "Leser",
      role: "user",
    });
    expect(h.online.cells.loreLinkCode.value).toBe("");
    expect(h.online.cells.loreWebStatus.value).toBe(
      "ZANTO ist jetzt sicher mit dem Konto „Leser“ verbunden.",
    );
  });

  it("gives up a link when its code expires", async () => {
    const h = harness({
      begin_lore_account_link: () =>
        JSON.stringify({ device_code: "dev", user_code: "ABCD-EF23", expires_in: 60 }),
      poll_lore_account_link: () => '{"status":"pending"}',
    });
    await h.online.connectLoreAccount();
    await vi.advanceTimersByTimeAsync(65_000);
    expect(polls(h)).toBe(12);
    expect(h.online.cells.loreWebError.value).toBe(
      "Der Verbindungscode ist abgelaufen. Starte die Kontoverbindung erneut.",
    );
    expect(h.online.cells.loreLinkPolling.value).toBe(false);
  });

  it.each([
    [
      '{"duplicate":true}',
      "„Taverne“ liegt bereits in derselben Version auf zanto.example vor.",
      true,
    ],
    [
      new Error("Die Kontoverbindung ist abgelaufen oder wurde widerrufen. Verbinde ZANTO erneut."),
      "",
      false,
    ],
  ])("uploads the entry and reads %s", async (answer, status, stillConnected) => {
    const h = harness({
      lore_account_status: () => '{"connected":true,"user":{"displayName":"Leser","role":"user"}}',
      upload_web_lore: () => {
        if (answer instanceof Error) throw answer;
        return answer;
      },
    });
    await h.online.publishLore();
    const upload = h.transport.calls.find((call) => call.name === "upload_web_lore");
    expect(JSON.parse(String(upload?.args.payloadJson))).toMatchObject({
      format: "zanto-lore-entry",
      entry: { name: "Taverne" },
    });
    expect(h.online.cells.loreWebStatus.value).toBe(status);
    expect(h.online.cells.loreAccount.value.connected).toBe(stillConnected);
  });

  it("opens the publish tab instead of uploading without an account", async () => {
    const h = harness({ lore_account_status: () => '{"connected":false}' });
    await h.online.publishLore("lore_a");
    expect(h.transport.calls.map((call) => call.name)).toEqual(["lore_account_status"]);
    expect(h.online.cells.loreWebView.value).toBe("publish");
    expect(h.online.cells.loreWebError.value).toContain("Verbinde zuerst ein kostenloses");
  });

  it("shows server texts literally", async () => {
    const name = "<img src=x onerror=alert(1)>";
    const h = harness({
      list_web_lore: () =>
        JSON.stringify({
          format: "zanto-lore-catalog",
          formatVersion: 1,
          entries: [{ id: "catalog_1", name, language: "de", author: name }],
        }),
      lore_account_status: () => '{"connected":false}',
    });
    h.online.openLoreWeb();
    await vi.advanceTimersByTimeAsync(0);
    const view = renderView(<LoreOnlineView online={h.online} />);
    expect(view.root.querySelector("img")).toBeNull();
    expect(view.root.textContent).toContain(name);
    expect(view.root.textContent).toContain("1 von 1 Einträgen sichtbar");
    view.unmount();
  });
});
