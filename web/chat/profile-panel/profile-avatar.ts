import type { ProfileCells } from "../chat-cells";

// An avatar is set on its profile by id, so a selection change while a picture is being read
// does not move it to another profile.

export function setProfileAvatar(
  profiles: Pick<ProfileCells, "characters" | "players">,
  kind: "char" | "player",
  id: string,
  avatar: string,
): void {
  if (kind === "char") {
    profiles.characters.value = profiles.characters
      .peek()
      .map((profile) => (profile.id === id ? { ...profile, avatar } : profile));
  } else {
    profiles.players.value = profiles.players
      .peek()
      .map((profile) => (profile.id === id ? { ...profile, avatar } : profile));
  }
}
