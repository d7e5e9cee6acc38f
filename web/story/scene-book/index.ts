// The scene book window: what other features may import.

export {
  createSceneDraftCells,
  type SceneDraftCells,
  type SceneDraftMode,
} from "./scene-draft-cells";
export { createSceneBook, type SceneBook, type SceneBookDeps } from "./scene-book-model";
export type { SceneBookSlots } from "./SceneBookWindow";
