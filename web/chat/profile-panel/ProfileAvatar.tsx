import type { ProfilePanelModel } from "./create-profile-panel";
import { AVATAR_PLACEHOLDER_WORD } from "./profile-panel-texts";

// The selected character's or player's portrait; a click chooses a new picture.

interface ProfileAvatarProps {
  readonly panel: ProfilePanelModel;
  readonly kind: "char" | "player";
}

export function ProfileAvatar({ panel, kind }: ProfileAvatarProps) {
  const { profiles } = panel.deps;
  const profile =
    kind === "char"
      ? profiles.characters.value.find((entry) => entry.id === profiles.activeCharacterId.value)
      : profiles.players.value.find((entry) => entry.id === profiles.activePlayerId.value);
  if (!profile) return null;
  const choose = () => {
    panel.pictures.pickImage(kind);
  };
  return (
    <div class="profile-avatar-block">
      <button type="button" class="profile-avatar" onClick={choose}>
        {profile.avatar !== "" ? (
          <img class="profile-avatar-image" src={profile.avatar} alt={profile.name} />
        ) : (
          <span class="profile-avatar-placeholder">
            <span class="profile-avatar-sign" aria-hidden="true">
              🖼️
            </span>
            <span>{AVATAR_PLACEHOLDER_WORD}</span>
          </span>
        )}
      </button>
      {profile.avatar !== "" && (
        <button
          type="button"
          class="btn-sm btn-danger-text profile-avatar-remove"
          onClick={() => {
            panel.actions.removeAvatar(kind);
          }}
        >
          {panel.texts.ui.value.delImgBtn}
        </button>
      )}
    </div>
  );
}
