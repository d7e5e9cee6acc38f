import { BASE_STRINGS, englishBackedCell, languageCell } from "../../shell/i18n";
import { createProfileFiles } from "../profile-files/profile-file-transfer";
import { browserPicturePlatform } from "./browser-picture-platform";
import { createPictureImport } from "./picture-import";
import { createProfileActions } from "./profile-actions";
import type { ProfilePanelDeps } from "./profile-panel-deps";
import { PROFILE_PANEL_TEXTS, PROFILE_PREVIEW_TEXTS } from "./profile-panel-texts";
import { createProfilePreview } from "./profile-preview";
import { createProfileSelection } from "./profile-selection";

// The left panel's model: selection, profile operations, pictures and the hover preview over
// the page's cells. The page mounts `ProfilePanel` in the left-panel slot and
// `SelectionMenuBackdrop` once over the whole window; the chat header and the sender bar call
// the selection operations of the same model.

export function createProfilePanel(deps: ProfilePanelDeps) {
  const preview = createProfilePreview(deps);
  const selection = createProfileSelection(deps, preview.closeProfilePreview);
  const actions = createProfileActions(deps);
  const pictures = createPictureImport(deps, deps.picturePlatform ?? browserPicturePlatform);
  const hooks = deps.profileFiles;
  const files =
    hooks &&
    createProfileFiles({
      ...hooks,
      profiles: deps.profiles,
      language: deps.language,
      dialogs: deps.dialogs,
      normalizeAllState: () => {
        deps.normalizeAllState();
      },
      openNewSelectionChat: () => {
        deps.chats.activeChatId.value = "";
        deps.openContextChat();
      },
    });
  const texts = {
    ui: languageCell(deps.language, BASE_STRINGS),
    panel: languageCell(deps.language, PROFILE_PANEL_TEXTS),
    preview: englishBackedCell(deps.language, PROFILE_PREVIEW_TEXTS),
  };
  return { deps, texts, preview, selection, actions, pictures, files };
}

export type ProfilePanelModel = ReturnType<typeof createProfilePanel>;
