// The page put together, for the page entry and the browser tests.

export { createPage, type ZantoPage } from "./create-page";
export { hostAppWindow } from "./host-app-window";
export { Page } from "./Page";
export { workspaceViews } from "./workspace-views-part";
