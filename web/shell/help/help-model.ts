import type { Signal } from "@preact/signals";

// Opening, closing and scrolling the help. Opening saves first and closes every other view, so
// the help is the one thing in front; a jump puts the section 16 px below the body's top edge.

export const SECTION_GAP_PX = 16;

export interface HelpModelDeps {
  readonly helpOpen: Signal<boolean>;
  /** Stops the theater when its workspace is open, without marking it stopped. */
  readonly stopOpenTheater: () => void;
  /** Saves everything at once when the state has loaded and no first-start picker is shown. */
  readonly saveBeforeOpening: () => Promise<void>;
  /** Closes every other workspace and dialog. */
  readonly closeOtherViews: () => void;
  readonly commitAndSave: (change: () => void) => Promise<void>;
  /** Resolves once the page has drawn its pending changes. */
  readonly afterRender: () => Promise<void>;
}

export type HelpModel = ReturnType<typeof createHelpModel>;

export function createHelpModel(deps: HelpModelDeps) {
  const elements = {
    dialog: null as HTMLElement | null,
    body: null as HTMLElement | null,
    closeButton: null as HTMLButtonElement | null,
  };

  function scrollHelpToSection(sectionId: string, smooth = false): void {
    if (elements.dialog) elements.dialog.scrollTop = 0;
    const body = elements.body;
    if (!body) return;
    const section = sectionId === "" ? null : body.ownerDocument.getElementById(sectionId);
    if (!section || !body.contains(section)) {
      body.scrollTop = 0;
      return;
    }
    const target =
      body.scrollTop +
      (section.getBoundingClientRect().top - body.getBoundingClientRect().top) -
      SECTION_GAP_PX;
    body.scrollTo({ top: Math.max(0, target), behavior: smooth ? "smooth" : "auto" });
  }

  async function openHelp(sectionId = ""): Promise<void> {
    deps.stopOpenTheater();
    await deps.saveBeforeOpening();
    deps.closeOtherViews();
    deps.helpOpen.value = true;
    await deps.afterRender();
    scrollHelpToSection(sectionId);
    elements.closeButton?.focus({ preventScroll: true });
  }

  function closeHelp(): Promise<void> {
    return deps.commitAndSave(() => {
      deps.helpOpen.value = false;
    });
  }

  function onHelpKeydown(event: KeyboardEvent): void {
    if (event.key !== "Escape") return;
    event.preventDefault();
    void closeHelp();
  }

  return {
    helpOpen: deps.helpOpen,
    elements,
    openHelp,
    closeHelp,
    scrollHelpToSection,
    onHelpKeydown,
  };
}
