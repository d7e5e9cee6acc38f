import { APP_VERSION_TEXT } from "../app-version";
import { invoke } from "../bridge";
import type { AppDialogs } from "../dialogs";
import { isObject } from "../record-helpers";
import type { FilePasswordMode } from "./dialog-modes";

// Opening a single portable file (a profile or a lore entry): an encrypted one asks for its
// password until it opens or the user gives up; an older plain one needs a confirmation.

export const ENCRYPTED_PORTABLE_FORMAT = "zanto-encrypted-portable";

export type PortableContentType = "profile" | "lore";

const LEGACY_WARNING = {
  de: "Diese ältere Einzeldatei ist unverschlüsselt und kann private Inhalte im Klartext enthalten. Trotzdem importieren?",
  en: "This older individual file is unencrypted and may contain private content in plain text. Import it anyway?",
} as const;

export interface PortableFileDeps {
  readonly askFilePassword: (mode: FilePasswordMode) => Promise<string | null>;
  readonly showMessage: AppDialogs["showMessage"];
  readonly showConfirm: AppDialogs["showConfirm"];
  readonly language: () => string;
}

export type DecodePortableFile = (
  text: string,
  contentType: PortableContentType,
  title: string,
) => Promise<unknown>;

/** The encrypted envelope of a portable file's `payload`, made at `createdAt`. */
export function encryptPortableFile(
  payload: string,
  contentType: PortableContentType,
  password: string,
  createdAt: Date,
): Promise<string> {
  return invoke<string>(
    "encrypt_portable_file",
    { password, contentType, appVersion: APP_VERSION_TEXT, createdAt: createdAt.toISOString() },
    { texts: [payload] },
  );
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/**
 * The parsed plaintext of the file, or null when the user cancelled. A file text that is not
 * JSON throws the JSON reader's own error.
 */
export function createPortableFileDecoder(deps: PortableFileDeps): DecodePortableFile {
  return async (text, contentType, title) => {
    const parsed: unknown = JSON.parse(text);
    if (isObject(parsed) && parsed.format === ENCRYPTED_PORTABLE_FORMAT) {
      for (;;) {
        const password = await deps.askFilePassword("file-import");
        if (password === null) return null;
        try {
          const plain = await invoke<string>(
            "decrypt_portable_file",
            { password, contentType },
            { texts: [text] },
          );
          return JSON.parse(plain) as unknown;
        } catch (error) {
          await deps.showMessage(messageOf(error), { title, kind: "error" });
        }
      }
    }
    const warning = deps.language() === "de" ? LEGACY_WARNING.de : LEGACY_WARNING.en;
    const accepted = await deps.showConfirm(warning, { title, kind: "warning" });
    return accepted ? parsed : null;
  };
}
