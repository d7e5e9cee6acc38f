// The help dialog and the compendium's texts, which the page loads when the help is first opened
// or in idle time after its first paint: only what loads with them imports this face, so they
// build into the workspaces' chunk and stay out of the first screen's code.
export { HelpDialog } from "../HelpDialog";
export type { CompendiumKey } from "../compendium/compendium-keys";
export { COMPENDIUM_STRINGS } from "../compendium/compendium-strings";
