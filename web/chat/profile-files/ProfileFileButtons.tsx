import type { ReadonlySignal } from "@preact/signals";
import { pick, type Language } from "../../shell/languages";
import type { ProfileFileKind } from "./profile-file-format";
import { PROFILE_FILE_TEXTS } from "./profile-file-texts";
import type { ProfileFiles } from "./profile-file-transfer";

// Save the selected profile of the tab as a file, or load one as a new profile of its kind.

interface ProfileFileButtonsProps {
  readonly files: ProfileFiles;
  readonly kind: ProfileFileKind;
  readonly language: ReadonlySignal<Language>;
}

export function ProfileFileButtons({ files, kind, language }: ProfileFileButtonsProps) {
  const texts = pick(PROFILE_FILE_TEXTS, language.value);
  return (
    <div class="profile-actions profile-file-actions">
      <button type="button" class="btn-sm" onClick={() => void files.exportProfileFile(kind)}>
        {`💾 ${texts.save}`}
      </button>
      <button
        type="button"
        class="btn-sm"
        onClick={() => {
          files.pickProfileFile(kind);
        }}
      >
        {`📂 ${texts.load}`}
      </button>
    </div>
  );
}
