// The page's resume record: one adapter per feature over the shell's record rules.
export { createPageResume, type PageResumeDeps } from "./page-resume";
export { loreBookResume } from "./lore-book-resume";
export { picturesResume } from "./pictures-resume";
export { profileEditorResume } from "./profile-editor-resume";
export { sceneBookResume } from "./scene-book-resume";
export { storylineResume } from "./storyline-resume";
export { theaterResume } from "./theater-resume";
export { writingToolsResume } from "./writing-tools-resume";
