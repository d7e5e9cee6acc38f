import type { ProfileEditor } from "../../chat";
import type { ProfileKind } from "../../records";
import type { ResumeAdapter } from "../../shell/resume";
import type { AppState } from "../state";

// The profile editor among the workspaces. The record keeps no profile of its own: the editor
// comes back on the profile the left panel's tab selects, and the typed texts are the profile's
// own, saved with it. An editor open on another profile (a reply's author's note) counts as the
// chat, so a restart never opens the wrong profile.

const KIND_OF_TAB: Readonly<Record<string, ProfileKind>> = {
  char: "char",
  player: "player",
  group: "group",
};

export function profileEditorResume(editor: ProfileEditor, { profiles }: AppState): ResumeAdapter {
  const selectedId: Record<ProfileKind, () => string> = {
    char: () => profiles.activeCharacterId.value,
    player: () => profiles.activePlayerId.value,
    group: () => profiles.activeGroupId.value,
  };
  return {
    workspaces: {
      "prompt-editor": {
        get: () => {
          const edited = editor.edited.value;
          return (
            edited !== null &&
            edited.kind === KIND_OF_TAB[profiles.activeTab.value] &&
            edited.id === selectedId[edited.kind]()
          );
        },
        set: (open) => {
          const kind = KIND_OF_TAB[profiles.activeTab.peek()];
          if (open && kind) editor.openProfileEditor(kind);
          else editor.close();
        },
      },
    },
  };
}
