import type { ProfileKind } from "../../records";
import type { ProfilePanelModel } from "./create-profile-panel";

// New, rename, clone and delete for the selected profile of one kind.

interface ProfileActionButtonsProps {
  readonly panel: ProfilePanelModel;
  readonly kind: ProfileKind;
}

export function ProfileActionButtons({ panel, kind }: ProfileActionButtonsProps) {
  const { actions } = panel;
  const ui = panel.texts.ui.value;
  const buttons = [
    { label: `➕ ${ui.btnNew}`, run: () => void actions.createProfile(kind) },
    { label: `✏️ ${ui.btnRename}`, run: () => void actions.renameProfile(kind) },
    {
      label: `📋 ${ui.btnClone}`,
      run: () => {
        actions.copyProfile(kind);
      },
    },
    { label: `🗑️ ${ui.btnDelete}`, run: () => void actions.deleteProfile(kind) },
  ];
  return (
    <div class="profile-actions">
      {buttons.map(({ label, run }) => (
        <button key={label} type="button" class="btn-sm" onClick={run}>
          {label}
        </button>
      ))}
    </div>
  );
}
