// The views of the workspaces and the texts only they show, which the page loads when they are
// first opened or in idle time after its first paint: only what loads with them imports this
// face, so they build into the workspaces' chunk and stay out of the first screen's code.
export { LoreBookWorkspace } from "../lorebook/LoreBookWorkspace";
export {
  LoreFileButtons,
  LoreOnlineButton,
  LoreRowUploadButton,
} from "../lore-online/LoreOnlineButtons";
export { LoreOnlineView } from "../lore-online/LoreOnlineView";
export { SceneBookWindow } from "../scene-book/SceneBookWindow";
export { StorylineWorkspace } from "../StorylineWorkspace";
export { storylineHelpParagraphs } from "../help-paragraphs";
export { STORYLINE_SETTINGS_STRINGS } from "../storyline-settings-strings";
export { storylineGuidelineLabel } from "../storyline-guideline";
