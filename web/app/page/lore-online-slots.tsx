import type { LoreBookSlots } from "../../story/lorebook";
import {
  LoreFileButtons,
  LoreOnlineButton,
  LoreOnlineView,
  LoreRowUploadButton,
} from "../../story/workspaces";
import type { LoreFiles, LoreOnline } from "../../story";

// The lorebook's places for the online catalogue and the lore files: the buttons beside the
// entry actions, each row's upload button and the online view in the editor's place.

export function loreOnlineSlots(
  { online, files }: { readonly online: LoreOnline; readonly files: LoreFiles },
  selectedEntryId: string,
): LoreBookSlots {
  return {
    entryFileActions: (
      <>
        <LoreFileButtons files={files} selectedEntryId={selectedEntryId} />
        <LoreOnlineButton online={online} />
      </>
    ),
    entryUploadButton: (entry) => <LoreRowUploadButton online={online} entryId={entry.id} />,
    onlineArea: <LoreOnlineView online={online} />,
  };
}
