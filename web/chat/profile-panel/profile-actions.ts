import { batch } from "@preact/signals";
import { BASE_STRINGS } from "../../shell/i18n";
import { pick } from "../../shell/languages";
import {
  addProfile,
  copyProfile as copiedProfile,
  deleteProfile as profileDeletion,
  renameProfile as renamedProfile,
  selectedProfileId,
  setGroupMember as withGroupMember,
  type ProfileState,
  type ProfileKind,
} from "../../records";
import { setProfileAvatar } from "./profile-avatar";
import type { ProfilePanelDeps } from "./profile-panel-deps";

// Creating, renaming, copying and deleting profiles, the group members and removing an avatar.
// Whatever a dialog answers, the records are read again afterwards: they may have changed
// while it was open.

type ActionDeps = Pick<
  ProfilePanelDeps,
  "profiles" | "chats" | "language" | "dialogs" | "normalizeAllState" | "openContextChat"
>;

export function createProfileActions(deps: ActionDeps) {
  const { profiles, dialogs } = deps;
  const strings = () => pick(BASE_STRINGS, deps.language.peek());

  function readProfiles(): ProfileState {
    return {
      characters: profiles.characters.peek(),
      players: profiles.players.peek(),
      groups: profiles.groups.peek(),
      activeCharacterId: profiles.activeCharacterId.peek(),
      activePlayerId: profiles.activePlayerId.peek(),
      activeGroupId: profiles.activeGroupId.peek(),
    };
  }

  function writeProfiles(next: ProfileState): void {
    batch(() => {
      profiles.characters.value = next.characters;
      profiles.players.value = next.players;
      profiles.groups.value = next.groups;
      profiles.activeCharacterId.value = next.activeCharacterId;
      profiles.activePlayerId.value = next.activePlayerId;
      profiles.activeGroupId.value = next.activeGroupId;
    });
  }

  function profileName(kind: ProfileKind, id: string): string | undefined {
    const state = readProfiles();
    const list =
      kind === "char" ? state.characters : kind === "player" ? state.players : state.groups;
    return list.find((profile) => profile.id === id)?.name;
  }

  /** A new or copied character or group also makes its kind the chat context. */
  function selectAsContext(kind: ProfileKind): void {
    if (kind !== "player") profiles.activeChatContext.value = kind;
  }

  function settle(): void {
    deps.normalizeAllState();
    deps.openContextChat();
  }

  async function createProfile(kind: ProfileKind): Promise<void> {
    const texts = strings();
    const name = await dialogs.showPrompt(texts.askProfileName, "", { title: texts.btnNew });
    if (name === null || name.trim() === "") return;
    batch(() => {
      writeProfiles(addProfile(readProfiles(), kind, name));
      selectAsContext(kind);
    });
    settle();
  }

  /** Only the name changes: the selection and its chat stay. */
  async function renameProfile(kind: ProfileKind): Promise<void> {
    const id = selectedProfileId(readProfiles(), kind);
    const current = profileName(kind, id);
    if (current === undefined) return;
    const texts = strings();
    const name = await dialogs.showPrompt(texts.btnRename, current, { title: texts.btnRename });
    if (name === null) return;
    writeProfiles(renamedProfile(readProfiles(), kind, name, id));
  }

  function copyProfile(kind: ProfileKind): void {
    const state = readProfiles();
    const copied = copiedProfile(state, kind);
    if (copied === state) return;
    batch(() => {
      writeProfiles(copied);
      selectAsContext(kind);
    });
    settle();
  }

  /** Deleted profiles and the chats removed with them cannot be brought back. */
  async function deleteProfile(kind: ProfileKind): Promise<void> {
    const state = readProfiles();
    const id = selectedProfileId(state, kind);
    const name = profileName(kind, id);
    if (name === undefined || profileDeletion(state, [], kind, id) === null) return;
    const confirmed = await dialogs.showConfirm(`'${name}' ${strings().warnDelProfile}`, {
      kind: "warning",
    });
    if (!confirmed) return;
    const deletion = profileDeletion(readProfiles(), deps.chats.chats.peek(), kind, id);
    if (deletion === null) return;
    batch(() => {
      writeProfiles(deletion.profiles);
      deps.chats.chats.value = deletion.chats;
    });
    deps.normalizeAllState();
    deps.chats.activeChatId.value = "";
    deps.openContextChat();
  }

  /** Membership changes no chat, so the open chat stays. */
  function setGroupMember(characterId: string, member: boolean): void {
    writeProfiles(withGroupMember(readProfiles(), characterId, member));
    deps.normalizeAllState();
  }

  function removeAvatar(kind: "char" | "player"): void {
    setProfileAvatar(profiles, kind, selectedProfileId(readProfiles(), kind), "");
  }

  return { createProfile, renameProfile, copyProfile, deleteProfile, setGroupMember, removeAvatar };
}

export type ProfileActions = ReturnType<typeof createProfileActions>;
