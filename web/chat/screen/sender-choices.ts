import { fillPlaceholders, type BaseStrings } from "../../shell/i18n";
import { messageSender, senderFieldsForSelection, type PlayerDirectory } from "../chat-senders";
import type { ChatRecord } from "../../records";

// Who the next human turn can come from: the chat's player, every other player profile as a
// guest, and the narrator. The choice is the text "player", "guest:<id>" or "narrator".

export type SenderChoiceKind = "player" | "guest" | "narrator";

export interface SenderChoice {
  readonly selection: string;
  readonly kind: SenderChoiceKind;
  readonly label: string;
}

type ChatPlayer = Pick<ChatRecord, "playerId">;

export function senderChoices(
  chat: ChatPlayer,
  directory: PlayerDirectory,
  ui: BaseStrings,
): SenderChoice[] {
  const player = messageSender(chat, { role: "user" }, directory, "de");
  const guests = directory.players
    .filter((profile) => profile.id !== chat.playerId)
    .map((profile) => ({
      selection: `guest:${profile.id}`,
      kind: "guest" as const,
      label: fillPlaceholders(ui.messageSenderGuest, { name: profile.name }),
    }));
  return [
    {
      selection: "player",
      kind: "player",
      label: fillPlaceholders(ui.messageSenderPrimary, { name: player.name }),
    },
    ...guests,
    { selection: "narrator", kind: "narrator", label: ui.messageSenderNarrator },
  ];
}

/** The choice as it stands: a guest that is the chat's player or no longer exists is the player. */
export function effectiveSelection(
  chat: ChatPlayer,
  selection: string,
  directory: PlayerDirectory,
): string {
  const fields = senderFieldsForSelection(chat, selection, directory);
  if (fields.senderKind === "narrator") return "narrator";
  if (fields.senderKind === "guest") return `guest:${fields.senderProfileId ?? ""}`;
  return "player";
}

export function selectedChoice(
  chat: ChatPlayer,
  selection: string,
  directory: PlayerDirectory,
  ui: BaseStrings,
): SenderChoice {
  const current = effectiveSelection(chat, selection, directory);
  const choices = senderChoices(chat, directory, ui);
  return choices.find((choice) => choice.selection === current) ?? (choices[0] as SenderChoice);
}

export function senderHint(kind: SenderChoiceKind, ui: BaseStrings): string {
  if (kind === "narrator") return ui.messageSenderNarratorHint;
  return kind === "guest" ? ui.messageSenderGuestHint : ui.messageSenderHint;
}
