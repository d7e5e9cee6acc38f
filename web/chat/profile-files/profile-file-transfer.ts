import { batch, type ReadonlySignal } from "@preact/signals";
import { makeId } from "../../shell/ids";
import { APP_VERSION_TEXT } from "../../shell/app-version";
import type { AppDialogs } from "../../shell/dialogs";
import { fillPlaceholders } from "../../shell/i18n";
import { pick, type Language } from "../../shell/languages";
import {
  encryptPortableFile,
  type DecodePortableFile,
  type FilePasswordMode,
} from "../../shell/protection";
import type { ProfileCells } from "../chat-cells";
import {
  buildProfileFile,
  characterFromFile,
  playerFromFile,
  PROFILE_EXPORT_MAX_BYTES,
  PROFILE_FILE_ACCEPT,
  PROFILE_IMPORT_MAX_BYTES,
  profileFileName,
  ProfileFileError,
  readProfileFile,
  uniqueProfileName,
  type ProfileFileKind,
} from "./profile-file-format";
import type { ProfileFileTexts } from "./profile-file-text-keys";
import { encryptedFileNote, PROFILE_FILE_TEXTS } from "./profile-file-texts";

// Saving the selected character or player as an encrypted profile file, and loading one as a
// new profile with its own new chat. Nothing existing is ever overwritten.

/** What the page lends the profile files: the file password, the files and the save. */
export interface ProfileFileHooks {
  readonly askFilePassword: (mode: FilePasswordMode) => Promise<string | null>;
  readonly decodePortableFile: DecodePortableFile;
  readonly downloadText: (fileName: string, type: string, text: string) => void;
  readonly chooseFile: (accept: string, onChosen: (file: File) => Promise<void>) => void;
  /** Cancels the pending save and saves all state at once; reports its own failure. */
  readonly saveAllNow: () => Promise<void>;
}

export interface ProfileFileDeps extends ProfileFileHooks {
  readonly profiles: ProfileCells;
  readonly language: ReadonlySignal<Language>;
  readonly dialogs: Pick<AppDialogs, "showMessage">;
  /** The rules across all records, run after a profile was added. */
  readonly normalizeAllState: () => void;
  /** Leaves the open chat and opens (or creates) the chat of the current selection. */
  readonly openNewSelectionChat: () => void;
  readonly now?: () => Date;
}

export type ProfileFiles = ReturnType<typeof createProfileFiles>;

const utf8Length = (text: string) => new TextEncoder().encode(text).length;

export function createProfileFiles(deps: ProfileFileDeps) {
  const { profiles } = deps;
  const texts = (): ProfileFileTexts => pick(PROFILE_FILE_TEXTS, deps.language.peek());
  const now = () => (deps.now ? deps.now() : new Date());
  let expectedKind: ProfileFileKind = "character";

  function failureText(error: unknown, fallback: string): string {
    const t = texts();
    if (!(error instanceof ProfileFileError)) return fallback;
    if (error.textKey === "wrongType" && error.kinds) {
      return fillPlaceholders(t.wrongType, {
        actual: t[error.kinds.actual],
        expected: t[error.kinds.expected],
      });
    }
    return t[error.textKey];
  }

  function selectedProfile(kind: ProfileFileKind) {
    if (kind === "character") {
      const id = profiles.activeCharacterId.peek();
      return profiles.characters.peek().find((profile) => profile.id === id);
    }
    const id = profiles.activePlayerId.peek();
    return profiles.players.peek().find((profile) => profile.id === id);
  }

  async function exportProfileFile(kind: ProfileFileKind): Promise<void> {
    const title = texts().title;
    try {
      const exportedAt = now().toISOString();
      const file = buildProfileFile(kind, selectedProfile(kind), APP_VERSION_TEXT, exportedAt);
      const payload = JSON.stringify(file, null, 2);
      if (utf8Length(payload) > PROFILE_EXPORT_MAX_BYTES) {
        throw new ProfileFileError("exportTooLarge");
      }
      const password = await deps.askFilePassword("file-export");
      if (password === null) return;
      const envelope = await encryptPortableFile(payload, "profile", password, now());
      const { name } = file.profile;
      deps.downloadText(profileFileName(kind, name), "application/json", envelope);
      const saved = fillPlaceholders(texts().saved, { name });
      const note = encryptedFileNote(deps.language.peek());
      await deps.dialogs.showMessage(`${saved}\n\n${note}`, { title, kind: "info" });
    } catch (error) {
      console.error("Profile export failed:", error);
      const text = failureText(error, texts().invalidData);
      await deps.dialogs.showMessage(text, { title, kind: "error" });
    }
  }

  /** Adds the checked profile as a new one, selected, with its own new chat. */
  function importProfileObject(value: unknown, expected: ProfileFileKind) {
    const read = readProfileFile(value, expected);
    const lang = deps.language.peek();
    let name: string;
    if (expected === "character") {
      const existing = profiles.characters.peek();
      name = uniqueProfileName(
        read.name,
        existing.map((c) => c.name),
        lang,
      );
      const character = characterFromFile(read, makeId("char"), name);
      batch(() => {
        profiles.characters.value = [...existing, character];
        profiles.activeCharacterId.value = character.id;
        profiles.activeTab.value = "char";
        profiles.activeChatContext.value = "char";
      });
    } else {
      const existing = profiles.players.peek();
      name = uniqueProfileName(
        read.name,
        existing.map((p) => p.name),
        lang,
      );
      const player = playerFromFile(read, makeId("player"), name);
      batch(() => {
        profiles.players.value = [...existing, player];
        profiles.activePlayerId.value = player.id;
        profiles.activeTab.value = "player";
      });
    }
    deps.normalizeAllState();
    deps.openNewSelectionChat();
    return { name, type: expected };
  }

  async function loadProfileFile(file: File): Promise<void> {
    const t = texts();
    const kind = expectedKind;
    if (file.size > PROFILE_IMPORT_MAX_BYTES) {
      await deps.dialogs.showMessage(t.fileTooLarge, { title: t.title, kind: "error" });
      return;
    }
    let loaded: { name: string; type: ProfileFileKind };
    try {
      const value = await deps.decodePortableFile(await file.text(), "profile", t.title);
      if (value === null) return;
      loaded = importProfileObject(value, kind);
    } catch (error) {
      console.error("Profile import failed:", error);
      const fallback = error instanceof SyntaxError ? error.message : t.invalidFile;
      await deps.dialogs.showMessage(failureText(error, fallback), {
        title: t.title,
        kind: "error",
      });
      return;
    }
    // A failed save is the save's own report; the profile stays and the next save writes it.
    await deps.saveAllNow();
    const message = fillPlaceholders(t.loaded, { name: loaded.name, type: t[loaded.type] });
    const shown = loaded.type === "character" ? `${message}\n\n${t.voiceHint}` : message;
    await deps.dialogs.showMessage(shown, { title: t.title, kind: "info" });
  }

  function pickProfileFile(kind: ProfileFileKind): void {
    expectedKind = kind;
    deps.chooseFile(PROFILE_FILE_ACCEPT, loadProfileFile);
  }

  return { exportProfileFile, pickProfileFile, loadProfileFile, importProfileObject };
}
