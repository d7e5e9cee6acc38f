import type { Language } from "../languages";
import { applyResumeRecord } from "./apply-resume";
import { currentWorkspace } from "./current-workspace";
import { parseUiResumeState, resumeRecordFrom, type ResumeRuleContext } from "./field-rules";
import { mergeResumeAdapters, type ResumeAdapter } from "./resume-adapter";
import { SCROLL_AREAS, type UiResumeState, type WorkspaceFlagName } from "./resume-record";

// The resume record over the features' adapters: built for every save, read at start-up,
// applied once the records are loaded, and its scroll offsets put back once the view is drawn.

export interface UiResumeDeps {
  readonly adapters: readonly ResumeAdapter[];
  readonly language: () => Language;
  readonly normalizeFreeChatSettings: (value: unknown) => object;
  /** Resolves once the page has drawn its pending changes. */
  readonly afterRender: () => Promise<void>;
  /** Resolves at the next animation frame. */
  readonly nextFrame: () => Promise<void>;
}

export type UiResume = ReturnType<typeof createUiResume>;

export function createUiResume(deps: UiResumeDeps) {
  const adapter = mergeResumeAdapters(deps.adapters);
  const context = (): ResumeRuleContext => ({
    language: deps.language(),
    normalizeFreeChatSettings: deps.normalizeFreeChatSettings,
  });
  const isOpen = (name: WorkspaceFlagName) => adapter.workspaces[name]?.get() ?? false;

  function buildUiResumeState(): UiResumeState {
    const values: Record<string, unknown> = {};
    for (const [field, cell] of Object.entries(adapter.cells)) {
      values[field] = (cell as { get: () => unknown }).get();
    }
    values.workspace = currentWorkspace(isOpen);
    const scroll: Record<string, number> = {};
    for (const area of SCROLL_AREAS) scroll[area] = adapter.scroll[area]?.offset() ?? 0;
    values.scroll = scroll;
    return resumeRecordFrom(values, context());
  }

  async function restoreResumeScroll(record: UiResumeState): Promise<void> {
    await deps.afterRender();
    await deps.nextFrame();
    for (const area of SCROLL_AREAS) adapter.scroll[area]?.restore(record.scroll[area]);
    for (const after of adapter.afterViewRestored) after();
  }

  return {
    currentWorkspace: () => currentWorkspace(isOpen),
    buildUiResumeState,
    parseUiResumeState: (stored: string | null) => parseUiResumeState(stored, context()),
    applyUiResumeState: (record: UiResumeState) => {
      applyResumeRecord(record, adapter, deps.normalizeFreeChatSettings);
    },
    restoreResumeScroll,
  };
}
