// The help compendium over the page's features.
export { createPageHelp, type PageHelp, type PageHelpDeps } from "./page-help";
