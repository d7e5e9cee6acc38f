import type { ProfilePanelModel } from "./create-profile-panel";

// While a selection menu is open, a click anywhere else closes it (and the preview).

export function SelectionMenuBackdrop({ panel }: { readonly panel: ProfilePanelModel }) {
  const { layout, chats } = panel.deps;
  if (layout.openSelectionMenu.value === null && !chats.senderMenuOpen.value) return null;
  return (
    <button
      type="button"
      class="selection-menu-backdrop"
      aria-label={panel.texts.ui.value.close}
      onClick={() => {
        panel.selection.closeSelectionMenu();
        panel.preview.closeProfilePreview();
      }}
    />
  );
}
