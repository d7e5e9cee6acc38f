// The view the page reopens with after a restart or an unlock.
export {
  RESUME_SETTINGS_SECTIONS,
  WORKSPACE_NAMES,
  type ResumeCellField,
  type ResumeScroll,
  type ScrollArea,
  type UiResumeState,
  type WorkspaceFlagName,
  type WorkspaceName,
} from "./resume-record";
export { emptyUiResumeState, parseUiResumeState, type ResumeRuleContext } from "./field-rules";
export { currentWorkspace } from "./current-workspace";
export type {
  ResumeAdapter,
  ResumeCell,
  ResumeCells,
  ResumeFieldCell,
  ResumeRecords,
  ResumeScrollTarget,
} from "./resume-adapter";
export { createUiResume, type UiResume, type UiResumeDeps } from "./ui-resume";
