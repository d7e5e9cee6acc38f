import type { EffectiveLoreEntry, ProfileRef } from "../../records";
import { locationChain } from "../location-chain";
import { parentLocationCandidates } from "../lore-editing";
import { profileRefKey } from "../lore-records";
import type { LocationRoleList, LoreBook } from "./lorebook-model";
import { LORE_TEXTS, PATH_SEPARATOR } from "./lore-texts";

// A place's part of the editor: whether the open chat stands there, the place that contains
// it, and who owns it or lives there in the open chat.

interface LoreLocationBlockProps {
  readonly book: LoreBook;
  /** The selected place as the open chat sees it (the global entry without a chat). */
  readonly entry: EffectiveLoreEntry;
}

export function LoreLocationBlock({ book, entry }: LoreLocationBlockProps) {
  const chat = book.openChat.value;
  const chatEntries = book.openChatEntries.value;
  const isCurrent = chat !== null && chat.activeLocationLoreId === entry.id;
  // A free chat has no current location: its stored one would be dropped at the next start.
  const canStandHere =
    chat !== null && chat.mode !== "free" && entry.enabled && entry.content.trim() !== "";
  const candidates = parentLocationCandidates(entry.id, book.lorebook.value);
  return (
    <div class="lorebook-location">
      {isCurrent ? (
        <div class="lorebook-current-location">
          <span>{LORE_TEXTS.currentLocation}</span>{" "}
          <strong>
            {locationChain(entry.id, chatEntries ?? [])
              .map((place) => place.name)
              .join(PATH_SEPARATOR)}
          </strong>{" "}
          <button
            type="button"
            class="settings-btn compact"
            onClick={() => {
              book.setActiveLocation(null);
            }}
          >
            {LORE_TEXTS.leaveLocation}
          </button>
        </div>
      ) : (
        <button
          type="button"
          class="settings-btn compact accent lorebook-set-location"
          disabled={!canStandHere}
          onClick={() => {
            book.setActiveLocation(entry.id);
          }}
        >
          {LORE_TEXTS.setLocation}
        </button>
      )}
      <label class="setting-group">
        <span class="setting-label">{LORE_TEXTS.parentLabel}</span>
        <select
          class="settings-select"
          value={entry.parentLocationId ?? ""}
          onChange={(event) => {
            book.setParent(entry.id, event.currentTarget.value || null);
          }}
        >
          <option value="">{LORE_TEXTS.noParent}</option>
          {candidates.map((place) => (
            <option key={place.id} value={place.id}>
              {place.name}
            </option>
          ))}
        </select>
      </label>
      <div class="two-columns">
        <RoleChecks book={book} entry={entry} list="locationOwners" />
        <RoleChecks book={book} entry={entry} list="locationResidents" />
      </div>
    </div>
  );
}

interface RoleChecksProps {
  readonly book: LoreBook;
  readonly entry: EffectiveLoreEntry;
  readonly list: LocationRoleList;
}

/** One check box per character and per player; roles belong to the open chat. */
function RoleChecks({ book, entry, list }: RoleChecksProps) {
  const { characters, players } = book.profiles.value;
  const members = new Set(entry[list].map(profileRefKey));
  const hasChat = book.openChat.value !== null;
  const refs: { ref: ProfileRef; label: string }[] = [
    ...characters.map((profile) => ({
      ref: { kind: "character" as const, id: profile.id },
      label: `🎭 ${profile.name}`,
    })),
    ...players.map((profile) => ({
      ref: { kind: "player" as const, id: profile.id },
      label: `👤 ${profile.name}`,
    })),
  ];
  const heading = list === "locationOwners" ? LORE_TEXTS.ownersLabel : LORE_TEXTS.residentsLabel;
  return (
    <fieldset class="lorebook-roles">
      <legend>{heading}</legend>
      {refs.map(({ ref, label }) => (
        <label key={profileRefKey(ref)} class="checkbox-label">
          <input
            type="checkbox"
            checked={members.has(profileRefKey(ref))}
            disabled={!hasChat}
            onChange={(event) => {
              book.setMembership(entry.id, list, ref, event.currentTarget.checked);
            }}
          />{" "}
          {label}
        </label>
      ))}
    </fieldset>
  );
}
