// The help's content, built from the features' large tables: only the help dialog reads it, and
// the page loads that on first use, so this face is imported only from there.
export { helpContent } from "../help-content";
