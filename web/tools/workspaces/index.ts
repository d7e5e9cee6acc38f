// The workspaces the page loads when they are first opened, or in idle time after its first
// paint: only the page imports this face, and only dynamically, so they build into a chunk of
// their own and stay out of the first screen.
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
