import type { ProfilePanelModel } from "./create-profile-panel";

// The description preview of the pointed-at menu entry, beside it in the window.

export const PROFILE_PREVIEW_ID = "profile-hover-preview";

export function ProfilePreviewCard({ panel }: { readonly panel: ProfilePanelModel }) {
  const { preview, deps } = panel;
  const shown = preview.shownPreview.value;
  if (!shown) return null;
  const list = shown.kind === "char" ? deps.profiles.characters.value : deps.profiles.players.value;
  const profile = list.find((candidate) => candidate.id === shown.profileId);
  if (!profile) return null;
  const texts = panel.texts.preview.value;
  const title = shown.kind === "char" ? texts.charTitle : texts.playerTitle;
  const description = profile.prompt.trim();
  const { left, top, width, maxHeight } = shown.placement;

  return (
    <aside
      id={PROFILE_PREVIEW_ID}
      class="profile-hover-preview"
      role="tooltip"
      aria-label={`${title}: ${profile.name}`}
      style={{
        left: `${left}px`,
        top: `${top}px`,
        width: `${width}px`,
        maxHeight: `${maxHeight}px`,
      }}
      onMouseEnter={preview.keepProfilePreview}
      onMouseLeave={preview.hideProfilePreviewSoon}
    >
      {profile.avatar !== "" && <img class="profile-preview-avatar" src={profile.avatar} alt="" />}
      <div class="profile-preview-body">
        <div class="profile-preview-title">{title}</div>
        <div class="profile-preview-name">{profile.name}</div>
        <p class={`profile-preview-text${description === "" ? " muted" : ""}`}>
          {description === "" ? texts.empty : description}
        </p>
      </div>
    </aside>
  );
}
