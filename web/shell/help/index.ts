// The help compendium: the built-in manual with its fourteen sections.
export {
  filterModelFamilies,
  type HelpCatalogEntry,
  type HelpContent,
  type HelpFeatureSection,
  type HelpStep,
} from "./help-content";
export { createHelpModel, type HelpModel, type HelpModelDeps } from "./help-model";
export type { HelpDialogSources } from "./HelpDialog";
export type { DetectedFamilyView } from "./HelpModelGuide";
