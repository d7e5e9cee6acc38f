import { useState } from "preact/hooks";
import { LORE_LANGUAGES, loreLanguageLabel } from "../lore-records";
import { catalogMetaLine, type LoreCatalogEntry } from "./lore-catalog";
import type { LoreOnline } from "./lore-online-model";
import { MoreCatalogCards } from "./MoreCatalogCards";

// The public catalogue: search, language filter and one card per visible row. Every server
// text is rendered as plain text.

/** Cards drawn after each change of the visible rows, and again each time the list's end nears. */
const CARDS_PER_STEP = 20;

function CatalogCard({
  online,
  row,
}: {
  readonly online: LoreOnline;
  readonly row: LoreCatalogEntry;
}) {
  const { cells } = online;
  const downloading = cells.loreDownloadingId.value === row.id;
  const kind = row.category === "location" ? "📍 LOCATION" : "📖 ALLGEMEINES LORE";
  return (
    <li class="lore-online-card">
      <div class="lore-online-card-kind muted small">
        {`${kind} · 🌐 ${loreLanguageLabel(row.language)}`}
      </div>
      <strong class="lore-online-card-name">{row.name}</strong>
      {row.keywords !== "" && <div class="muted small">{row.keywords}</div>}
      <div class="muted small">{catalogMetaLine(row, online.uiLanguage.value)}</div>
      <button
        type="button"
        class="settings-btn compact accent"
        disabled={online.transferRunning.value}
        onClick={() => void online.downloadLoreEntry(row)}
      >
        {downloading ? "Lädt …" : "⬇️ Hinzufügen"}
      </button>
    </li>
  );
}

function CatalogList({ online }: { readonly online: LoreOnline }) {
  const { cells } = online;
  const rows = online.visibleCatalog.value;
  const total = cells.loreCatalog.value.length;
  const [drawn, setDrawn] = useState({ rows, count: CARDS_PER_STEP });
  const count = drawn.rows === rows ? drawn.count : CARDS_PER_STEP;
  if (cells.loreCatalogLoading.value && total === 0) {
    return <p class="muted">Der Online-Katalog wird geladen …</p>;
  }
  if (rows.length === 0) {
    return (
      <p class="muted">
        {total > 0 ? "Keine passenden Einträge gefunden." : "Noch keine Online-Einträge vorhanden."}
      </p>
    );
  }
  return (
    <ul class="lore-online-list">
      {rows.slice(0, count).map((row) => (
        <CatalogCard key={row.id} online={online} row={row} />
      ))}
      {count < rows.length && (
        <MoreCatalogCards
          onNear={() => {
            setDrawn({ rows, count: count + CARDS_PER_STEP });
          }}
        />
      )}
    </ul>
  );
}

export function LoreCatalogTab({ online }: { readonly online: LoreOnline }) {
  const { cells } = online;
  const loading = cells.loreCatalogLoading.value;
  return (
    <section class="lore-online-tab">
      <div class="lore-online-tab-head">
        <h4>Öffentlicher Lore-Katalog</h4>
        <span class="muted small">
          {`${String(online.visibleCatalog.value.length)} von ${String(cells.loreCatalog.value.length)} Einträgen sichtbar`}
        </span>
        <button
          type="button"
          class="settings-btn compact"
          disabled={loading || online.transferRunning.value}
          onClick={() => void online.loadLoreCatalog()}
        >
          {loading ? "Lädt …" : "↻ Aktualisieren"}
        </button>
      </div>
      <label class="setting-group lore-online-field">
        <span class="setting-label">Katalog durchsuchen</span>
        <input
          type="search"
          class="settings-select"
          value={cells.loreWebSearch.value}
          placeholder="Name, Kategorie oder Schlüsselwort"
          maxLength={500}
          onInput={(event) => {
            cells.loreWebSearch.value = event.currentTarget.value;
          }}
        />
      </label>
      <label class="setting-group lore-online-field">
        <span class="setting-label">Sprache der Lore</span>
        <select
          class="settings-select"
          value={cells.loreWebLanguage.value}
          onChange={(event) => {
            cells.loreWebLanguage.value = event.currentTarget.value;
          }}
        >
          <option value="all">Alle Sprachen</option>
          {LORE_LANGUAGES.map((language) => (
            <option key={language.code} value={language.code}>
              {language.label}
            </option>
          ))}
        </select>
      </label>
      <CatalogList online={online} />
    </section>
  );
}
