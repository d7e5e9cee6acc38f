import type { ProfilePanelModel } from "./create-profile-panel";

// Every character, in the order of the character list, with a check box for membership in the
// selected group.

export function GroupMembers({ panel }: { readonly panel: ProfilePanelModel }) {
  const { profiles } = panel.deps;
  const group = profiles.groups.value.find((entry) => entry.id === profiles.activeGroupId.value);
  if (!group) return null;
  const members = new Set(group.charIds);
  return (
    <fieldset class="group-members">
      <legend class="setting-label">{panel.texts.ui.value.members}</legend>
      {profiles.characters.value.map((character) => (
        <label key={character.id} class="group-member">
          <input
            type="checkbox"
            checked={members.has(character.id)}
            onChange={(event) => {
              panel.actions.setGroupMember(character.id, event.currentTarget.checked);
            }}
          />
          <span>{character.name}</span>
        </label>
      ))}
    </fieldset>
  );
}
