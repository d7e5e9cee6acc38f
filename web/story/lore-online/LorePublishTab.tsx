import { LORE_LANGUAGES } from "../lore-records";
import type { LoreOnline } from "./lore-online-model";

// The account link and the upload of the selected entry.

function AccountBlock({ online }: { readonly online: LoreOnline }) {
  const { cells } = online;
  const account = cells.loreAccount.value;
  const waiting = cells.loreAccountBusy.value || cells.loreLinkPolling.value;
  if (account.connected) {
    return (
      <div class="lore-online-account">
        <p>{`Sicher verbunden als ${account.displayName || "ZANTO-Nutzer/in"}.`}</p>
        <button
          type="button"
          class="settings-btn compact"
          disabled={cells.loreAccountBusy.value}
          onClick={() => void online.disconnectLoreAccount()}
        >
          Verbindung trennen
        </button>
      </div>
    );
  }
  return (
    <div class="lore-online-account">
      <p class="muted small">
        Downloads bleiben ohne Konto möglich. Für Uploads ist ein kostenloses, per E-Mail
        bestätigtes Konto erforderlich.
      </p>
      <button
        type="button"
        class="settings-btn blue"
        disabled={waiting}
        onClick={() => void online.connectLoreAccount()}
      >
        {waiting ? "Warte auf Bestätigung …" : "🔐 Konto verbinden"}
      </button>
      {cells.loreLinkCode.value !== "" && (
        <div class="lore-online-link-code">
          <span>Code im Browser prüfen</span>
          <code>{cells.loreLinkCode.value}</code>
          <p class="muted small">
            Der Code ist zehn Minuten gültig. Bestätige ihn nur, wenn du die Verbindung selbst
            gestartet hast.
          </p>
        </div>
      )}
    </div>
  );
}

export function LorePublishTab({ online }: { readonly online: LoreOnline }) {
  const { cells } = online;
  const entry = online.selectedEntry.value;
  const uploading = entry !== null && cells.loreDownloadingId.value === `upload:${entry.id}`;
  const canUpload = entry !== null && cells.loreAccount.value.connected;
  return (
    <section class="lore-online-tab">
      <h4>ZANTO-Konto für Veröffentlichungen</h4>
      <AccountBlock online={online} />
      <div class="framed lore-online-upload">
        <span class="muted small">Ausgewählter Eintrag</span>
        <strong>{entry?.name ?? "Kein Eintrag"}</strong>
        <button
          type="button"
          class="settings-btn green"
          disabled={!canUpload || online.transferRunning.value}
          onClick={() => void online.publishLore(entry?.id)}
        >
          {uploading ? "Wird hochgeladen …" : "☁️ Eintrag hochladen"}
        </button>
        {entry && (
          <label class="setting-group lore-online-field">
            <span class="setting-label">Originalsprache des Uploads</span>
            <select
              class="settings-select"
              value={entry.language}
              onChange={(event) => {
                online.setEntryLanguage(entry.id, event.currentTarget.value);
              }}
            >
              {LORE_LANGUAGES.map((language) => (
                <option key={language.code} value={language.code}>
                  {language.label}
                </option>
              ))}
            </select>
          </label>
        )}
      </div>
      <p class="muted small">
        Der App-Zugang wird im sicheren Betriebssystem-Anmeldespeicher abgelegt. ZANTO überträgt nur
        den ausdrücklich gewählten Lore-Eintrag; Veröffentlichungen werden vor der Freigabe
        moderiert.
      </p>
    </section>
  );
}
