import { batch, type ReadonlySignal, type Signal } from "@preact/signals";
import { LORE_DRAFT_RETRY_SAMPLING, LORE_DRAFT_SAMPLING } from "../../ai";
import { aiErrorMessage } from "../../chat";
import type { LoreEntry } from "../../records";
import { outputLanguageName, toolBusyText } from "../writing/tool-language";
import { runToolTask } from "../writing/tool-request";
import { errorText, type WritingToolDeps } from "../writing/tool-deps";
import { requestCreativeProse } from "./creative-prose";
import { buildLoreDraftPrompt, loreDraftTooThin } from "./lore-draft";

// The lore panel's draft generator: raw notes expanded into an entry text, retried once when
// the model only repeated or barely extended them. The preview belongs to the entry that was
// selected when the draft started.

export const LORE_NOT_EXPANDED = "LORE_NOT_EXPANDED";
export const LORE_NOT_EXPANDED_TEXT =
  "Das lokale Modell hat die Stichpunkte auch beim zweiten Versuch nicht ausreichend ausgearbeitet. Formuliere die Stichpunkte etwas eindeutiger oder verwende ein stärkeres Textmodell.";

/** The lorebook's generator cells the drafter uses (the lorebook owns them). */
export interface LoreDraftCellsIn {
  readonly showLoreGenerator: Signal<boolean>;
  readonly loreDraftText: Signal<string>;
  readonly loreDraftError: Signal<string>;
  readonly isLoreDrafting: Signal<boolean>;
  readonly loreRewrittenText: Signal<string>;
  readonly lorePreviewTargetId: Signal<string>;
}

export interface LoreDrafterDeps extends WritingToolDeps {
  readonly cells: LoreDraftCellsIn;
  readonly lorebook: Signal<readonly LoreEntry[]>;
  readonly activeLoreId: ReadonlySignal<string>;
  /** Selects an entry in the lorebook as its own list does. */
  readonly selectEntry: (entryId: string) => void;
  readonly copyText: (text: string) => void;
}

export type LoreDrafter = ReturnType<typeof createLoreDrafter>;

export function createLoreDrafter(deps: LoreDrafterDeps) {
  const { cells } = deps;
  const entryById = (id: string) => deps.lorebook.peek().find((entry) => entry.id === id) ?? null;

  async function expand(entry: LoreEntry, notes: string): Promise<string> {
    const language = outputLanguageName(deps.language.peek());
    const ask = async (retry: boolean) => {
      const sampling = retry ? LORE_DRAFT_RETRY_SAMPLING : LORE_DRAFT_SAMPLING;
      return requestCreativeProse(
        deps.ai,
        language,
        buildLoreDraftPrompt(entry, notes, retry),
        sampling.temperature,
        sampling.maxTokens,
      );
    };
    const thin = (draft: string) => loreDraftTooThin(notes, draft, deps.language.peek());
    const first = await ask(false);
    if (!thin(first)) return first;
    const second = await ask(true);
    if (thin(second)) throw new Error(LORE_NOT_EXPANDED);
    return second;
  }

  async function draftLoreEntry(): Promise<void> {
    cells.loreDraftError.value = "";
    if (deps.koboldStatus.peek() !== "ready") {
      cells.loreDraftError.value = deps.uiStrings.peek().errNoModel;
      return;
    }
    const entryId = deps.activeLoreId.peek();
    const notes = cells.loreDraftText.peek().trim();
    const entry = entryById(entryId);
    if (entryId === "" || notes === "" || !entry) return;
    if (!deps.ai.slot.beginAiTask("lore-draft")) {
      cells.loreDraftError.value = toolBusyText(deps.language.peek());
      return;
    }
    batch(() => {
      cells.isLoreDrafting.value = true;
      cells.loreRewrittenText.value = "";
      cells.lorePreviewTargetId.value = "";
    });
    await runToolTask(
      deps.ai.slot,
      async () => {
        const draft = await expand(entry, notes);
        batch(() => {
          cells.loreRewrittenText.value = draft;
          cells.lorePreviewTargetId.value = entryId;
          cells.showLoreGenerator.value = false;
        });
      },
      (error) => {
        cells.loreDraftError.value =
          errorText(error) === LORE_NOT_EXPANDED
            ? LORE_NOT_EXPANDED_TEXT
            : aiErrorMessage(error, deps.language.peek());
      },
    );
    cells.isLoreDrafting.value = false;
  }

  function discardPreview() {
    batch(() => {
      cells.loreRewrittenText.value = "";
      cells.lorePreviewTargetId.value = "";
      cells.loreDraftError.value = "";
    });
  }

  /** Writes the preview into its own entry, which may no longer be the selected one. */
  function applyPreview() {
    const targetId = cells.lorePreviewTargetId.peek();
    const text = cells.loreRewrittenText.peek().trim();
    if (!entryById(targetId) || text === "") return;
    deps.lorebook.value = deps.lorebook
      .peek()
      .map((entry) => (entry.id === targetId ? { ...entry, content: text } : entry));
    deps.selectEntry(targetId);
    batch(() => {
      cells.loreRewrittenText.value = "";
      cells.lorePreviewTargetId.value = "";
      cells.showLoreGenerator.value = false;
    });
  }

  return {
    draftLoreEntry,
    applyPreview,
    discardPreview,
    copyPreview: () => {
      deps.copyText(cells.loreRewrittenText.peek());
    },
    editNotes: (text: string) => {
      batch(() => {
        cells.loreDraftText.value = text;
        cells.loreDraftError.value = "";
      });
    },
  };
}
