import { batch, computed, type ReadonlySignal } from "@preact/signals";
import type { AiModel } from "../../ai";
import { modelFamilyLabel } from "../../ai";
import type { EscapeOrder } from "../../shell/dialogs";
import { createHelpModel, type HelpDialogSources } from "../../shell/help";
import type { BaseStrings } from "../../shell/i18n";
import type { ResumeAdapter } from "../../shell/resume";
import type { AppState } from "../state";

// The help over the page: what opening it closes and saves, its Escape entry and its place in
// the resume record.

export interface PageHelpDeps {
  readonly state: AppState;
  readonly ai: AiModel;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly openTrustedLink: (key: string) => void;
  readonly commitAndSave: (change: () => void) => Promise<void>;
  /** Saves everything at once when saving is allowed; reports a failure itself. */
  readonly saveNow: () => Promise<void>;
  readonly canSave: () => boolean;
  readonly cancelPendingSave: () => void;
  /** Closes the views that live outside the state's flags: profile editor, branch manager. */
  readonly closeFeatureViews: () => void;
  readonly stopTheater: (showStatus: boolean) => void;
}

const afterRender = () =>
  new Promise<void>((resolve) => {
    setTimeout(resolve, 0);
  });

export type PageHelp = ReturnType<typeof createPageHelp>;

export function createPageHelp(deps: PageHelpDeps) {
  const { state, ai } = deps;
  const { workspaces, dialogFlags } = state;
  const help = createHelpModel({
    helpOpen: workspaces.helpOpen,
    stopOpenTheater: () => {
      if (workspaces.theaterOpen.peek()) deps.stopTheater(false);
    },
    saveBeforeOpening: async () => {
      if (!deps.canSave()) return;
      deps.cancelPendingSave();
      await deps.saveNow();
    },
    closeOtherViews: () => {
      batch(() => {
        for (const open of [
          workspaces.settingsOpen,
          workspaces.systemMonitorOpen,
          workspaces.aiConfigOpen,
          workspaces.sceneBookOpen,
          workspaces.theaterOpen,
          workspaces.loreBookOpen,
          workspaces.imageDialogOpen,
          workspaces.ttsSettingsOpen,
          workspaces.storylineOpen,
          dialogFlags.imagePromptTranslatorOpen,
          dialogFlags.proofreaderOpen,
          dialogFlags.draftEnhancerOpen,
          dialogFlags.messageRewriteOpen,
          dialogFlags.insertPlayerMessageOpen,
          dialogFlags.newChatDialogOpen,
        ]) {
          open.value = false;
        }
      });
      deps.closeFeatureViews();
    },
    commitAndSave: deps.commitAndSave,
    afterRender,
  });
  const openHelp = (sectionId = "") => {
    help.openHelp(sectionId).catch((error: unknown) => {
      console.error("The help could not open:", error);
    });
  };
  const lang = state.shell.lang;
  // The content comes with the dialog, which loads on first use: its tables are large.
  const sources: Omit<HelpDialogSources, "content"> = {
    help,
    language: lang,
    strings: deps.uiStrings,
    catalogQuery: ai.loadedModel.modelCatalogQuery,
    setCatalogQuery: ai.loadedModel.setModelCatalogQuery,
    detectedFamily: computed(() => {
      const family = ai.loadedModel.detectedModelFamily.value;
      return family.source === "unknown"
        ? null
        : { catalogId: family.catalogId, label: modelFamilyLabel(family, lang.value) };
    }),
    serverReady: computed(() => ai.koboldStatus.value === "ready"),
    loadedModelName: ai.loadedModel.loadedModelName,
    openTrustedLink: deps.openTrustedLink,
  };
  const resume: ResumeAdapter = {
    scroll: {
      help: {
        offset: () => help.elements.body?.scrollTop ?? null,
        restore: (top) => {
          if (help.elements.body) help.elements.body.scrollTop = top;
        },
      },
    },
  };
  return {
    help,
    openHelp,
    sources,
    resume,
    registerEscape: (escapeOrder: EscapeOrder) =>
      escapeOrder.register("help", {
        isOpen: () => workspaces.helpOpen.value,
        onEscape: () => {
          void help.closeHelp();
        },
      }),
  };
}
