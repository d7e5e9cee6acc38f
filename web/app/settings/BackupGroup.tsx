import type { SettingsSources } from "./settings-sources";
import { SettingsGroup } from "./SettingsGroup";

// The heading is the same in every language; the note exists in German and English.
const BACKUP_HEADING = "Backup & Restore";
const BACKUP_NOTE = {
  de: "Gesamtsicherungen werden immer mit einem eigenen Passwort verschlüsselt. Ältere Klartext-JSON-Sicherungen bleiben importierbar, werden aber deutlich gewarnt.",
  en: "Full backups are always encrypted with their own password. Older plain JSON backups remain importable with an explicit warning.",
} as const;

export function BackupGroup({ sources }: { readonly sources: SettingsSources }) {
  const { uiStrings, lang, actions } = sources;
  return (
    <SettingsGroup section="settings-section-backup" wide>
      <h3 class="settings-heading">{BACKUP_HEADING}</h3>
      <p class="muted small">{lang.value === "de" ? BACKUP_NOTE.de : BACKUP_NOTE.en}</p>
      <div class="settings-button-row">
        <button type="button" class="settings-btn blue" onClick={actions.exportEncryptedBackup}>
          {uiStrings.value.exportDb}
        </button>
        <button type="button" class="settings-btn green" onClick={actions.chooseBackupFile}>
          {uiStrings.value.importDb}
        </button>
      </div>
    </SettingsGroup>
  );
}
