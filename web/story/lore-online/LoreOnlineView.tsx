import { LoreCatalogTab } from "./LoreCatalogTab";
import { LORE_SERVICE } from "./lore-online-constants";
import type { LoreWebView } from "./lore-online-cells";
import type { LoreOnline } from "./lore-online-model";
import { LorePublishTab } from "./LorePublishTab";
import "./lore-online.css";

// The online area of the lorebook workspace, shown in place of the entry editor while open.

const TABS: readonly { view: LoreWebView; icon: string; title: string }[] = [
  { view: "catalog", icon: "🔎", title: "Öffentlichen Katalog durchsuchen" },
  { view: "publish", icon: "☁️", title: "Eigenen Eintrag veröffentlichen" },
];

export function LoreOnlineView({ online }: { readonly online: LoreOnline }) {
  const { cells } = online;
  const view = cells.loreWebView.value;
  const error = cells.loreWebError.value;
  const status = cells.loreWebStatus.value;
  const entryName = online.selectedEntry.value?.name ?? "Kein lokaler Eintrag ausgewählt";
  return (
    <section class="lore-online" aria-label={`Online-Lore auf ${LORE_SERVICE}`}>
      <div class="lore-online-kicker muted small">ZANTO 3.0 · WEBINTEGRATION</div>
      <h3>{`🌐 Online-Lore auf ${LORE_SERVICE}`}</h3>
      <p class="muted small">
        {`Übertragen werden nur einzelne portable Lore-Einträge aus dem eigenen Lore-Verzeichnis von ${LORE_SERVICE}.`}
      </p>
      <div class="lore-online-actions">
        <button type="button" class="settings-btn compact blue" onClick={online.openLoreWebsite}>
          Im Browser öffnen
        </button>
        <button type="button" class="settings-btn compact" onClick={online.closeLoreWeb}>
          Zum Eintrag
        </button>
      </div>
      <div class="lore-online-tabs" role="tablist">
        {TABS.map((tab) => (
          <button
            key={tab.view}
            type="button"
            role="tab"
            aria-selected={tab.view === view}
            class={`lore-online-tabbtn${tab.view === view ? " active" : ""}`}
            onClick={() => {
              cells.loreWebView.value = tab.view;
            }}
          >
            <span aria-hidden="true">{tab.icon}</span>
            <strong>{tab.title}</strong>
            <span class="muted small">
              {tab.view === "catalog"
                ? "Lore finden, nach Sprache filtern und lokal hinzufügen"
                : entryName}
            </span>
          </button>
        ))}
      </div>
      <p class="muted small">
        Datenschutz: Es werden weder Chats noch Bilder, Profile oder die Datenbank übertragen. Ein
        Download wird immer als neuer lokaler Lore-Eintrag angelegt; Locations bleiben zunächst in
        allen Chats deaktiviert.
      </p>
      {error !== "" && <p class="notice error lore-online-error" role="alert">{`⚠️ ${error}`}</p>}
      {status !== "" && <p class="notice success lore-online-status">{`✓ ${status}`}</p>}
      {view === "catalog" ? <LoreCatalogTab online={online} /> : <LorePublishTab online={online} />}
    </section>
  );
}
