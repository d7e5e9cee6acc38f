import { computed, signal, type ReadonlySignal, type Signal } from "@preact/signals";
import type { CharacterProfile, PlayerProfile, ProfileKind } from "../../records";

// The profile editor: opened for one profile, it writes every input straight into that profile
// (found by its id, so the list may change around it), and saves all state when it closes.

export interface ProfileEditorDeps {
  /** The page's workspace flag of the editor: open while a profile is edited. */
  readonly open: Signal<boolean>;
  readonly characters: Signal<CharacterProfile[]>;
  readonly players: Signal<PlayerProfile[]>;
  readonly activeCharacterId: ReadonlySignal<string>;
  readonly activePlayerId: ReadonlySignal<string>;
  readonly activeGroupId: ReadonlySignal<string>;
  /** Saves all state at once after the change. */
  readonly commitAndSave: (change: () => void) => Promise<void>;
}

/** The profile being edited. */
export interface EditedProfile {
  readonly kind: ProfileKind;
  readonly id: string;
}

/** The character texts and voice settings the editor changes. */
export type CharacterFields = Pick<
  CharacterProfile,
  "voice" | "use_narrator" | "narrator_voice" | "first_message" | "prompt" | "authors_note"
>;

export type ProfileEditor = ReturnType<typeof createProfileEditor>;

export function createProfileEditor(deps: ProfileEditorDeps) {
  const target = signal<EditedProfile | null>(null);
  const edited = computed(() => (deps.open.value ? target.value : null));
  const selectedId: Record<ProfileKind, ReadonlySignal<string>> = {
    char: deps.activeCharacterId,
    player: deps.activePlayerId,
    group: deps.activeGroupId,
  };

  function setCharacterField<K extends keyof CharacterFields>(
    id: string,
    field: K,
    value: CharacterFields[K],
  ) {
    deps.characters.value = deps.characters.value.map((character) =>
      character.id === id ? { ...character, [field]: value } : character,
    );
  }

  function setPlayerPrompt(id: string, prompt: string) {
    deps.players.value = deps.players.value.map((player) =>
      player.id === id ? { ...player, prompt } : player,
    );
  }

  const idOf = (kind: ProfileKind) => (edited.value?.kind === kind ? edited.value.id : null);

  function close() {
    deps.open.value = false;
    target.value = null;
  }

  return {
    edited,
    /** The edited character as it is now, or null (another kind, or the profile is gone). */
    character: computed(
      () => deps.characters.value.find((profile) => profile.id === idOf("char")) ?? null,
    ),
    player: computed(
      () => deps.players.value.find((profile) => profile.id === idOf("player")) ?? null,
    ),
    /** Opens the editor for the given profile, or for the selected one of that kind. */
    openProfileEditor(kind: ProfileKind, id: string = selectedId[kind].value) {
      target.value = { kind, id };
      deps.open.value = true;
    },
    /** Closes without saving: a restart's restored state decides what is open. */
    close,
    setCharacterField,
    setPlayerPrompt,
    saveAndClose(): Promise<void> {
      return deps.commitAndSave(close);
    },
  };
}
