// The workspaces the page loads when they are first opened, or in idle time after its first
// paint: only the page imports this face, and only dynamically, so they build into a chunk of
// their own and stay out of the first screen.
export { WaitingGameOverlay } from "../WaitingGameOverlay";
