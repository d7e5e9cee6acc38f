import { batch } from "@preact/signals";
import { APP_VERSION_TEXT } from "../../shell/app-version";
import { invoke } from "../../shell/bridge";
import { isObject } from "../../shell/record-helpers";
import { loreLanguageLabel } from "../lore-records";
import { DISCONNECTED_ACCOUNT } from "./lore-account";
import { buildLoreEntryFile } from "./lore-entry-file";
import type { LoreOnlineCells } from "./lore-online-cells";
import type { LoreOnlineDeps } from "./lore-online-deps";
import { LORE_FILE_MAX_BYTES, LORE_SERVICE, utf8Length } from "./lore-online-constants";

// Publishing one lore entry in the online catalogue: it needs a linked account and the user's
// confirmation; the service moderates it before it is shown.

interface PublishingHooks {
  refreshLoreAccount: (showErrors?: boolean) => Promise<void>;
  setError: (error: unknown) => void;
  clearMessages: () => void;
}

const PUBLISH_NOTE =
  "Der Inhalt und die portablen Zuordnungen dieses einzelnen Eintrags werden hochgeladen. Bei Locations gehören dazu Namen und Kennungen ausgewählter Besitzer, Bewohner und des übergeordneten Ortes. Chats, Bilder, Profilbeschreibungen und die übrige Datenbank werden nicht übertragen.";

/** An upload failure that says the link is gone ends the account in the view too. */
function meansDisconnected(text: string): boolean {
  const lower = text.toLowerCase();
  return ["abgelaufen", "widerrufen", "verbinde zuerst"].some((word) => lower.includes(word));
}

export function createLorePublishing(
  deps: LoreOnlineDeps,
  cells: LoreOnlineCells,
  hooks: PublishingHooks,
) {
  async function upload(entryId: string): Promise<void> {
    const entry = deps.lorebook.peek().find((candidate) => candidate.id === entryId);
    if (!entry) return;
    batch(() => {
      cells.loreDownloadingId.value = `upload:${entryId}`;
      hooks.clearMessages();
    });
    try {
      const file = buildLoreEntryFile(entry, {
        lorebook: deps.lorebook.peek(),
        openChat: deps.openChat.peek(),
        profiles: deps.profiles(),
        appVersion: APP_VERSION_TEXT,
        exportedAt: new Date().toISOString(),
      });
      const payloadJson = JSON.stringify(file);
      if (utf8Length(payloadJson) > LORE_FILE_MAX_BYTES) {
        throw new Error("Der Lore-Eintrag überschreitet die zulässige Upload-Größe von 2 MB.");
      }
      const reply = JSON.parse(await invoke<string>("upload_web_lore", { payloadJson })) as unknown;
      const name = file.entry.name;
      cells.loreWebStatus.value =
        isObject(reply) && reply.duplicate === true
          ? `„${name}“ liegt bereits in derselben Version auf ${LORE_SERVICE} vor.`
          : `„${name}“ wurde sicher übertragen und wartet jetzt auf die Moderationsfreigabe. Bis dahin bleibt eine bereits veröffentlichte ältere Version unverändert.`;
    } catch (error) {
      console.error("Lore upload failed:", error);
      hooks.setError(error);
      if (meansDisconnected(cells.loreWebError.peek())) {
        cells.loreAccount.value = DISCONNECTED_ACCOUNT;
      }
    } finally {
      cells.loreDownloadingId.value = "";
    }
  }

  async function publishLore(entryId: string = deps.selectedEntryId.peek()): Promise<void> {
    if (cells.loreDownloadingId.peek() !== "") return;
    const entry = deps.lorebook.peek().find((candidate) => candidate.id === entryId);
    if (!entry) {
      cells.loreWebError.value = "Wähle zuerst einen Lore-Eintrag aus.";
      return;
    }
    if (!cells.loreAccount.peek().connected) await hooks.refreshLoreAccount(true);
    if (!cells.loreAccount.peek().connected) {
      deps.selectEntry(entryId);
      batch(() => {
        cells.loreWebOpen.value = true;
        cells.loreWebView.value = "publish";
        if (cells.loreWebError.peek() === "") {
          cells.loreWebError.value =
            "Verbinde zuerst ein kostenloses, per E-Mail bestätigtes ZANTO-Konto. Danach kannst du diesen Eintrag direkt hochladen.";
        }
      });
      return;
    }
    const question = [
      `„${entry.name}“ öffentlich auf ${LORE_SERVICE} veröffentlichen?`,
      `Originalsprache: ${loreLanguageLabel(entry.language)}`,
      PUBLISH_NOTE,
    ].join("\n\n");
    const confirmed = await deps.dialogs.showConfirm(question, {
      title: `Lore auf ${LORE_SERVICE} veröffentlichen`,
      kind: "warning",
    });
    if (!confirmed) return;
    await upload(entryId);
  }

  return { publishLore };
}
