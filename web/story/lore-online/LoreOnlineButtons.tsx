import { LORE_SERVICE } from "./lore-online-constants";
import type { LoreFiles } from "./lore-file-transfer";
import type { LoreOnline } from "./lore-online-model";

// The workspace's buttons into the online lore and the lore files, each on plain props.

export function LoreOnlineButton({ online }: { readonly online: LoreOnline }) {
  return (
    <button
      type="button"
      class="btn-sm"
      title={`Einzelne Lore-Einträge auf ${LORE_SERVICE} veröffentlichen oder herunterladen`}
      onClick={online.openLoreWeb}
    >
      {`🌐 ${LORE_SERVICE}-Lore`}
    </button>
  );
}

interface LoreFileButtonsProps {
  readonly files: LoreFiles;
  /** The selected entry's id, "" when none is selected. */
  readonly selectedEntryId: string;
}

export function LoreFileButtons({ files, selectedEntryId }: LoreFileButtonsProps) {
  return (
    <>
      <button
        type="button"
        class="btn-sm"
        disabled={selectedEntryId === ""}
        onClick={() => void files.exportLoreFile(selectedEntryId)}
      >
        💾 Eintrag speichern
      </button>
      <button type="button" class="btn-sm" onClick={files.chooseLoreFile}>
        📂 Eintrag laden
      </button>
    </>
  );
}

/** The upload button of one row of the entry list. */
export function LoreRowUploadButton({
  online,
  entryId,
}: {
  readonly online: LoreOnline;
  readonly entryId: string;
}) {
  const uploading = online.cells.loreDownloadingId.value === `upload:${entryId}`;
  return (
    <button
      type="button"
      class="btn-sm lore-row-upload"
      title={`Diesen einzelnen Eintrag auf ${LORE_SERVICE} hochladen`}
      disabled={online.transferRunning.value}
      onClick={(event) => {
        event.stopPropagation();
        void online.publishLore(entryId);
      }}
    >
      {uploading ? "…" : "☁️"}
    </button>
  );
}
