// The page's persistence: reads, the batch save queue, the debounced save and failure reports.

export { SAVE_DEBOUNCE_MS } from "./debounced-save";
export {
  createPendingKeys,
  type PendingKeys,
  type PiecesRequest,
  type PreparedWrite,
} from "./pending-keys";
export { createPersistence, type Persistence, type PersistenceDeps } from "./persistence";
export { SAVE_FAILED_STRINGS, type ReportSaveFailure, type ShowMessage } from "./save-failure";
export { unreadableValueError, type StateReads } from "./state-reads";
