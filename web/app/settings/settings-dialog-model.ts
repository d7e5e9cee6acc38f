import { signal, type Signal } from "@preact/signals";
import type { EscapeOrder } from "../../shell/dialogs";
import { activeSectionAt, sectionScrollTarget, type SectionOffset } from "./section-tracking";
import {
  FIRST_SETTINGS_SECTION,
  SETTINGS_SECTIONS,
  type SettingsSectionId,
} from "./settings-sections";

// The settings dialog's own state: whether it is open, which section is highlighted, and the
// scrolling body. Its controls change state cells directly; closing saves everything at once.

export interface SettingsDialogDeps {
  readonly settingsOpen: Signal<boolean>;
  /** Cancels the pending delayed save, applies the change and saves all state at once. */
  readonly commitAndSave: (change: () => void) => Promise<void>;
  /** Refreshes the Windows unlock status that the data-protection section shows. */
  readonly loadWindowsUnlockStatus: () => void;
  /** Runs a task once the page has drawn its pending changes. */
  readonly afterRender?: (task: () => void) => void;
}

export type SettingsDialogModel = ReturnType<typeof createSettingsDialog>;

const nextFrame = (task: () => void) => {
  requestAnimationFrame(() => {
    task();
  });
};

export function createSettingsDialog(deps: SettingsDialogDeps) {
  const { settingsOpen } = deps;
  const afterRender = deps.afterRender ?? nextFrame;
  const activeSettingsSectionId = signal<SettingsSectionId>(FIRST_SETTINGS_SECTION);
  const settingsBody: { current: HTMLDivElement | null } = { current: null };

  function sectionElement(id: SettingsSectionId): HTMLElement | null {
    const body = settingsBody.current;
    const element = body?.ownerDocument.getElementById(id) ?? null;
    return element && body?.contains(element) ? element : null;
  }

  function openSettings(): void {
    activeSettingsSectionId.value = FIRST_SETTINGS_SECTION;
    settingsOpen.value = true;
    deps.loadWindowsUnlockStatus();
    afterRender(() => {
      settingsBody.current?.scrollTo({ top: 0, behavior: "auto" });
    });
  }

  function closeSettings(): Promise<void> {
    return deps.commitAndSave(() => {
      settingsOpen.value = false;
    });
  }

  function scrollToSettingsSection(id: SettingsSectionId, smooth = true): void {
    // The button lights up at once, even when the section cannot scroll to the top.
    activeSettingsSectionId.value = id;
    const body = settingsBody.current;
    const section = sectionElement(id);
    if (!body || !section) return;
    const offset = section.getBoundingClientRect().top - body.getBoundingClientRect().top;
    body.scrollTo({
      top: sectionScrollTarget(body.scrollTop, offset),
      behavior: smooth ? "smooth" : "auto",
    });
  }

  function trackSettingsSection(): void {
    const body = settingsBody.current;
    if (!body) return;
    const bodyTop = body.getBoundingClientRect().top;
    const offsets: SectionOffset[] = [];
    for (const id of SETTINGS_SECTIONS) {
      const section = sectionElement(id);
      if (section) offsets.push({ id, offset: section.getBoundingClientRect().top - bodyTop });
    }
    activeSettingsSectionId.value = activeSectionAt(body, offsets);
  }

  /** Escape closes the dialog the same way as its save-and-close button. */
  function registerEscape(escapeOrder: EscapeOrder): () => void {
    return escapeOrder.register("settings", {
      isOpen: () => settingsOpen.value,
      onEscape: () => {
        void closeSettings();
      },
    });
  }

  return {
    settingsOpen,
    activeSettingsSectionId,
    settingsBody,
    openSettings,
    closeSettings,
    scrollToSettingsSection,
    trackSettingsSection,
    registerEscape,
  };
}
