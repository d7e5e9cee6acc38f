import { batch, computed } from "@preact/signals";
import { invoke } from "../../shell/bridge";
import { now as clockNow, sleep as clockSleep } from "../../shell/clock";
import { loreLanguageLabel } from "../lore-records";
import {
  DISCONNECTED_ACCOUNT,
  parseLinkPoll,
  parseLinkStart,
  parseLoreAccountStatus,
} from "./lore-account";
import { filterLoreCatalog, parseLoreCatalog, type LoreCatalogEntry } from "./lore-catalog";
import { importLoreEntryFile } from "./lore-entry-import";
import type { LoreOnlineDeps } from "./lore-online-deps";
import { LORE_FILE_MAX_BYTES, LORE_SERVICE, utf8Length } from "./lore-online-constants";
import { loreServiceErrorText } from "./lore-service-error";
import { createLorePublishing } from "./lore-publishing";

// The online lore: the public catalogue with its download into the lorebook, and the account
// link by device code. Every command failure becomes the view's error line; nothing retries.

export type LoreOnline = ReturnType<typeof createLoreOnline>;

const MIN_POLL_SECONDS = 3;

function logFailure(what: string, error: unknown): void {
  console.error(what, error);
}

export function createLoreOnline(deps: LoreOnlineDeps) {
  const { cells } = deps;
  const clock = { now: clockNow, sleep: clockSleep };
  let currentDeviceCode = "";
  let linkDeadline = 0;

  const visibleCatalog = computed(() =>
    filterLoreCatalog(
      cells.loreCatalog.value,
      cells.loreWebSearch.value,
      cells.loreWebLanguage.value,
      deps.language.value,
    ),
  );

  const selectedEntry = computed(
    () => deps.lorebook.value.find((entry) => entry.id === deps.selectedEntryId.value) ?? null,
  );
  /** A download or an upload runs: a second one, and the refresh, wait. */
  const transferRunning = computed(() => cells.loreDownloadingId.value !== "");

  function clearMessages(): void {
    cells.loreWebError.value = "";
    cells.loreWebStatus.value = "";
  }

  function setError(error: unknown): void {
    cells.loreWebError.value = loreServiceErrorText(error);
  }

  /** The shared import of files and downloads over the current lorebook. */
  function importIntoLorebook(value: unknown) {
    const imported = importLoreEntryFile(value, {
      lorebook: deps.lorebook.peek(),
      chats: deps.chats.peek(),
      profiles: deps.profiles(),
      language: deps.language.peek(),
      makeId: deps.makeId,
    });
    deps.addLoreEntry(imported.addition);
    return imported;
  }

  async function loadLoreCatalog(): Promise<void> {
    if (cells.loreCatalogLoading.peek()) return;
    batch(() => {
      cells.loreCatalogLoading.value = true;
      clearMessages();
    });
    try {
      const reply = await invoke<string>("list_web_lore");
      const { entries } = parseLoreCatalog(JSON.parse(reply));
      cells.loreCatalog.value = entries;
      const n = entries.length;
      cells.loreWebStatus.value =
        n === 0
          ? `Auf ${LORE_SERVICE} sind noch keine Lore-Einträge veröffentlicht.`
          : n === 1
            ? `${String(n)} Online-Eintrag geladen.`
            : `${String(n)} Online-Einträge geladen.`;
    } catch (error) {
      logFailure("Lore catalogue failed:", error);
      setError(error);
    } finally {
      cells.loreCatalogLoading.value = false;
    }
  }

  async function downloadLoreEntry(row: LoreCatalogEntry): Promise<void> {
    if (cells.loreDownloadingId.peek() !== "") return;
    batch(() => {
      cells.loreDownloadingId.value = row.id;
      clearMessages();
    });
    try {
      const reply = await invoke<string>("download_web_lore", { loreId: row.id });
      if (utf8Length(reply) > LORE_FILE_MAX_BYTES) {
        throw new Error("Der Online-Eintrag überschreitet die zulässige Größe von 2 MB.");
      }
      const imported = importIntoLorebook(JSON.parse(reply));
      const { entry } = imported.addition;
      const parts = [
        `„${entry.name}“ wurde als neuer lokaler Eintrag geladen.`,
        `Originalsprache: ${loreLanguageLabel(imported.originalLanguage)}.`,
      ];
      if (imported.parentMissing) {
        parts.push("Der gespeicherte Elternort muss lokal neu zugeordnet werden.");
      }
      if (imported.unresolvedPeople > 0) {
        parts.push(
          `${String(imported.unresolvedPeople)} Personenzuordnung(en) müssen lokal neu gesetzt werden.`,
        );
      }
      if (entry.category === "location") {
        parts.push("Die Location ist in allen Chats zunächst deaktiviert.");
      }
      cells.loreWebStatus.value = parts.join(" ");
    } catch (error) {
      logFailure("Lore download failed:", error);
      setError(error);
    } finally {
      cells.loreDownloadingId.value = "";
    }
  }

  async function refreshLoreAccount(showErrors = false): Promise<void> {
    if (cells.loreAccountBusy.peek()) return;
    cells.loreAccountBusy.value = true;
    try {
      const reply = await invoke<string>("lore_account_status");
      cells.loreAccount.value = parseLoreAccountStatus(JSON.parse(reply));
    } catch (error) {
      cells.loreAccount.value = DISCONNECTED_ACCOUNT;
      if (showErrors) setError(error);
    } finally {
      cells.loreAccountBusy.value = false;
    }
  }

  function clearLinkCode(): void {
    currentDeviceCode = "";
    cells.loreLinkCode.value = "";
  }

  async function pollLoreAccountLink(deviceCode: string, interval: number): Promise<void> {
    if (cells.loreLinkPolling.peek()) return;
    cells.loreLinkPolling.value = true;
    try {
      while (currentDeviceCode === deviceCode && clock.now() < linkDeadline) {
        await clock.sleep(Math.max(MIN_POLL_SECONDS, interval) * 1_000);
        if (currentDeviceCode !== deviceCode) return;
        const reply = await invoke<string>("poll_lore_account_link", { deviceCode });
        const name = parseLinkPoll(JSON.parse(reply));
        if (name === null) continue;
        batch(() => {
          cells.loreAccount.value = { connected: true, displayName: name, role: "user" };
          clearLinkCode();
          cells.loreWebStatus.value =
            name === ""
              ? "ZANTO ist jetzt sicher mit dem Konto verbunden."
              : `ZANTO ist jetzt sicher mit dem Konto „${name}“ verbunden.`;
        });
        return;
      }
      if (currentDeviceCode === deviceCode) {
        clearLinkCode();
        cells.loreWebError.value =
          "Der Verbindungscode ist abgelaufen. Starte die Kontoverbindung erneut.";
      }
    } catch (error) {
      if (currentDeviceCode === deviceCode) {
        clearLinkCode();
        setError(error);
      }
    } finally {
      cells.loreLinkPolling.value = false;
    }
  }

  async function connectLoreAccount(): Promise<void> {
    if (cells.loreAccountBusy.peek() || cells.loreLinkPolling.peek()) return;
    batch(() => {
      clearMessages();
      cells.loreAccountBusy.value = true;
    });
    try {
      const reply = await invoke<string>("begin_lore_account_link");
      const start = parseLinkStart(JSON.parse(reply));
      currentDeviceCode = start.deviceCode;
      linkDeadline = clock.now() + start.expiresIn * 1_000;
      batch(() => {
        cells.loreLinkCode.value = start.userCode;
        cells.loreWebStatus.value =
          "Die Kontoseite wurde im Browser geöffnet. Melde dich dort an und bestätige den angezeigten Code.";
      });
      void pollLoreAccountLink(start.deviceCode, start.interval);
    } catch (error) {
      setError(error);
    } finally {
      cells.loreAccountBusy.value = false;
    }
  }

  async function disconnectLoreAccount(): Promise<void> {
    if (cells.loreAccountBusy.peek()) return;
    const confirmed = await deps.dialogs.showConfirm(
      "Die Verbindung dieses ZANTO-Programms mit deinem Online-Konto trennen?",
      { title: "ZANTO-Konto trennen", kind: "warning" },
    );
    if (!confirmed) return;
    batch(() => {
      cells.loreAccountBusy.value = true;
      clearMessages();
    });
    try {
      await invoke("disconnect_lore_account");
      batch(() => {
        cells.loreAccount.value = DISCONNECTED_ACCOUNT;
        cells.loreWebStatus.value = "Die App-Verbindung wurde widerrufen und lokal entfernt.";
      });
    } catch (error) {
      setError(error);
    } finally {
      cells.loreAccountBusy.value = false;
    }
  }

  function openLoreWeb(): void {
    batch(() => {
      cells.loreWebOpen.value = true;
      cells.loreWebView.value = "catalog";
      clearMessages();
    });
    if (cells.loreCatalog.peek().length === 0) void loadLoreCatalog();
    void refreshLoreAccount();
  }

  /** "Zum Eintrag", and choosing or creating an entry in the workspace. */
  function closeLoreWeb(): void {
    cells.loreWebOpen.value = false;
  }

  const publishing = createLorePublishing(deps, cells, {
    refreshLoreAccount,
    setError,
    clearMessages,
  });

  return {
    cells,
    visibleCatalog,
    selectedEntry,
    transferRunning,
    uiLanguage: deps.language,
    setEntryLanguage: deps.setEntryLanguage,
    openLoreWeb,
    closeLoreWeb,
    openLoreWebsite: () => void deps.openTrustedLink("loreWebsite"),
    loadLoreCatalog,
    downloadLoreEntry,
    refreshLoreAccount,
    connectLoreAccount,
    pollLoreAccountLink,
    disconnectLoreAccount,
    publishLore: publishing.publishLore,
    importIntoLorebook,
  };
}
