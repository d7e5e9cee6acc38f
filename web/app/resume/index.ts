// The page's resume record: one adapter per feature over the shell's record rules.
export { createPageResume, type PageResumeDeps } from "./page-resume";
