// The views of the workspaces, which the page loads when they are first opened or in idle time
// after its first paint: only what loads with them imports this face, so they build into the
// workspaces' chunk and stay out of the first screen's code.
export { DraftEnhancerDialog } from "../draft-enhancer/DraftEnhancerDialog";
export { MessageRewriteDialog } from "../message-rewrite/MessageRewriteDialog";
export { ImageDialog } from "../pictures/ImageDialog";
export { ProofreadButton } from "../proofreading/ProofreadButton";
export { ProofreaderDialog } from "../proofreading/ProofreaderDialog";
export { LoreDraftGenerator } from "../scene-lore-drafting/LoreDraftGenerator";
export { SceneDraftGenerator } from "../scene-lore-drafting/SceneDraftGenerator";
export { SceneRewriteButton } from "../scene-lore-drafting/SceneRewriteButton";
export { SpeechSettingsDialog } from "../speech/SpeechSettingsDialog";
export { TheaterWorkspace } from "../theater/TheaterWorkspace";
