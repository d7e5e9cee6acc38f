import { useComputed } from "@preact/signals";
import { loreEntryName } from "../../story";
import { localeTag } from "../../shell/i18n";
import {
  type ChatControlSources,
  LORE_MENU_LABEL,
  LORE_QUICK_BAR_LABEL,
  LORE_QUICK_BAR_NAME,
  loreChips,
  NO_ACTIVE_LORE,
  RESET_LOCATION_LABEL,
  RESET_LOCATION_TITLE,
} from "../../chat";

type LoreQuickBarProps = Pick<ChatControlSources, "lore" | "activeChat" | "lang">;

export function LoreQuickBar({ lore, activeChat, lang }: LoreQuickBarProps) {
  const chips = useComputed(() =>
    loreChips(lore.entries.value, {
      isFreeChat: activeChat.value?.mode === "free",
      pathIds: new Set(lore.locationPath.value.map((place) => place.id)),
      locale: localeTag(lang.value),
      displayName: loreEntryName,
    }),
  );
  const currentLocationId = activeChat.value?.activeLocationLoreId ?? null;

  return (
    <section class="lore-quick-bar" aria-label={LORE_QUICK_BAR_NAME}>
      <span class="lore-quick-bar-label">{LORE_QUICK_BAR_LABEL}</span>
      <div class="lore-quick-bar-list">
        {chips.value.length === 0 ? (
          <span class="lore-quick-bar-empty muted">{NO_ACTIVE_LORE}</span>
        ) : (
          chips.value.map((chip) => (
            <button
              key={chip.id}
              type="button"
              class={`lore-chip ${chip.kind}${chip.kind === "location" && chip.onPath ? " on-path" : ""}`}
              title={chip.title}
              onClick={() => {
                if (chip.kind === "location") lore.setActiveLocation(chip.id);
                else lore.openLoreBook(chip.id);
              }}
            >
              {chip.label}
            </button>
          ))
        )}
      </div>
      {currentLocationId !== null && (
        <button
          type="button"
          class="lore-chip reset"
          title={RESET_LOCATION_TITLE}
          aria-label={RESET_LOCATION_TITLE}
          onClick={() => {
            lore.setActiveLocation(null);
          }}
        >
          {RESET_LOCATION_LABEL}
        </button>
      )}
      <button
        type="button"
        class="lore-chip menu"
        onClick={() => {
          lore.openLoreBook(currentLocationId ?? (lore.selectedLoreId.value || null));
        }}
      >
        {LORE_MENU_LABEL}
      </button>
    </section>
  );
}
