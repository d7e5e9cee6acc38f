// The lorebook workspace and the left panel's lore tab: what other features may import.

export { createLoreDraftCells, type LoreDraftCells } from "./lore-draft-cells";
export {
  createLoreBook,
  type LocationRoleList,
  type LoreBook,
  type LoreBookDeps,
} from "./lorebook-model";
export type { LoreBookSlots } from "./LoreBookWorkspace";
export { LoreTabBody } from "./LoreTabBody";
