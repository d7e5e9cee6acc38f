import type { ProfileKind } from "../../records";
import type { ProfilePanelModel } from "./create-profile-panel";
import { PROFILE_PREVIEW_ID } from "./ProfilePreviewCard";

// The selection button of one profile kind and its menu of all profiles of that kind. Character
// and player entries preview their description while pointed at or focused.

interface ProfileSelectProps {
  readonly panel: ProfilePanelModel;
  readonly kind: ProfileKind;
}

function profilesOf({ deps }: ProfilePanelModel, kind: ProfileKind) {
  const { profiles } = deps;
  switch (kind) {
    case "char":
      return { list: profiles.characters.value, selectedId: profiles.activeCharacterId.value };
    case "player":
      return { list: profiles.players.value, selectedId: profiles.activePlayerId.value };
    case "group":
      return { list: profiles.groups.value, selectedId: profiles.activeGroupId.value };
  }
}

export function ProfileSelect({ panel, kind }: ProfileSelectProps) {
  const { selection, preview } = panel;
  const { list, selectedId } = profilesOf(panel, kind);
  const open = panel.deps.layout.openSelectionMenu.value === kind;
  const shown = preview.shownPreview.value;
  const previewKind = kind === "group" ? null : kind;
  const select = (id: string) => {
    if (kind === "char") selection.selectCharacter(id);
    else if (kind === "player") selection.selectPlayer(id);
    else selection.selectGroup(id);
  };
  const menuId = `profile-select-${kind}`;

  return (
    <div class={`zanto-select profile-select${open ? " open" : ""}`}>
      <button
        type="button"
        class="zanto-select-trigger"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        onClick={() => {
          selection.toggleSelectionMenu(kind);
        }}
      >
        <span class="zanto-select-value">
          {list.find((profile) => profile.id === selectedId)?.name ?? ""}
        </span>
        <span class="zanto-select-arrow" aria-hidden="true">
          ▾
        </span>
      </button>
      {open && (
        <div
          id={menuId}
          class="zanto-select-options"
          role="menu"
          onScroll={preview.closeProfilePreview}
        >
          {list.map((profile) => {
            const selected = profile.id === selectedId;
            const previewed =
              shown !== null && shown.kind === previewKind && shown.profileId === profile.id;
            const showPreview = (event: Event, immediate: boolean) => {
              if (previewKind !== null && event.currentTarget instanceof Element) {
                preview.showProfilePreview(previewKind, profile.id, event.currentTarget, immediate);
              }
            };
            return (
              <button
                key={profile.id}
                type="button"
                role="menuitemradio"
                aria-checked={selected}
                aria-describedby={previewed ? PROFILE_PREVIEW_ID : undefined}
                class={`zanto-select-option${selected ? " active" : ""}`}
                onClick={() => {
                  select(profile.id);
                }}
                onMouseEnter={(event) => {
                  showPreview(event, false);
                }}
                onFocus={(event) => {
                  showPreview(event, true);
                }}
                onMouseLeave={previewKind ? preview.hideProfilePreviewSoon : undefined}
                onBlur={previewKind ? preview.hideProfilePreviewSoon : undefined}
              >
                <span class="profile-option-check" aria-hidden="true">
                  {selected ? "✓" : ""}
                </span>
                <span class="profile-option-name">{profile.name}</span>
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
