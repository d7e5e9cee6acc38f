import { partOnFirstUse } from "../../shell/on-first-use";

/** The workspaces' code, a chunk of its own that the first screen does not parse. */
export const workspaceViews = partOnFirstUse(() => import("./workspace-views"));
