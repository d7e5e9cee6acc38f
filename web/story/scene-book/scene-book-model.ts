import { batch, computed, type ReadonlySignal, type Signal } from "@preact/signals";
import type { AppDialogs } from "../../shell/dialogs";
import { makeId as randomId } from "../../shell/ids";
import type { BaseStrings } from "../../shell/i18n";
import type { SceneBookEntry } from "../scene-records";
import type { SceneDraftCells } from "./scene-draft-cells";

// The scene book's actions over the page's cells. The AI variation belongs to no scene: it is
// cleared whenever the selection or the list of scenes changes, so it is only ever applied to
// the scene it was made beside.

export interface SceneBookDeps {
  readonly sceneBook: Signal<readonly SceneBookEntry[]>;
  readonly activeSceneId: Signal<string>;
  readonly sceneBookOpen: Signal<boolean>;
  readonly drafts: SceneDraftCells;
  readonly uiStrings: ReadonlySignal<BaseStrings>;
  readonly dialogs: Pick<AppDialogs, "showConfirm" | "showPrompt">;
  readonly commitAndSave: (change: () => void) => Promise<void>;
  readonly copyText: (text: string) => void;
  readonly makeId?: (prefix: string) => string;
}

export function createSceneBook(deps: SceneBookDeps) {
  const { sceneBook, activeSceneId, drafts, dialogs } = deps;
  const makeId = deps.makeId ?? randomId;
  const selectedScene = computed(
    () => sceneBook.value.find((scene) => scene.id === activeSceneId.value) ?? null,
  );
  const canClose = computed(() => !drafts.isSceneDrafting.value && !drafts.isSceneRewriting.value);

  function editScene(sceneId: string, change: Partial<Omit<SceneBookEntry, "id">>): void {
    sceneBook.value = sceneBook
      .peek()
      .map((scene) => (scene.id === sceneId ? { ...scene, ...change } : scene));
  }

  function selectScene(sceneId: string): void {
    if (!sceneBook.peek().some((scene) => scene.id === sceneId)) return;
    batch(() => {
      activeSceneId.value = sceneId;
      drafts.rewrittenText.value = "";
    });
  }

  async function createScene(): Promise<void> {
    const ui = deps.uiStrings.peek();
    const answer = await dialogs.showPrompt(ui.askSceneName, "", { title: ui.sceneBookBtn });
    if (answer === null || answer.trim() === "") return;
    const scene: SceneBookEntry = { id: makeId("scene"), title: answer.trim(), content: "" };
    batch(() => {
      sceneBook.value = [...sceneBook.peek(), scene];
      selectScene(scene.id);
    });
  }

  async function deleteScene(): Promise<void> {
    const scene = selectedScene.peek();
    if (!scene) return;
    if (!(await dialogs.showConfirm(deps.uiStrings.peek().warnDelScene))) return;
    batch(() => {
      sceneBook.value = sceneBook.peek().filter((current) => current.id !== scene.id);
      activeSceneId.value = sceneBook.peek()[0]?.id ?? "";
      drafts.rewrittenText.value = "";
    });
  }

  /** The variation becomes the selected scene's text. */
  function applyVariation(): void {
    const scene = selectedScene.peek();
    if (!scene) return;
    batch(() => {
      editScene(scene.id, { content: drafts.rewrittenText.peek() });
      drafts.rewrittenText.value = "";
    });
  }

  async function discardVariation(): Promise<void> {
    if (!(await dialogs.showConfirm(deps.uiStrings.peek().warnDiscard))) return;
    drafts.rewrittenText.value = "";
  }

  /** Save-and-close and Escape; refused while a draft or a rewrite runs. */
  function closeSceneBook(): Promise<void> {
    if (!canClose.peek()) return Promise.resolve();
    return deps.commitAndSave(() => {
      deps.sceneBookOpen.value = false;
    });
  }

  return {
    sceneBook,
    activeSceneId,
    drafts,
    sceneBookOpen: deps.sceneBookOpen,
    uiStrings: deps.uiStrings,
    selectedScene,
    canClose,
    openSceneBook: () => {
      deps.sceneBookOpen.value = true;
    },
    closeSceneBook,
    selectScene,
    createScene,
    deleteScene,
    setTitle: (sceneId: string, title: string) => {
      editScene(sceneId, { title });
    },
    setContent: (sceneId: string, content: string) => {
      editScene(sceneId, { content });
    },
    applyVariation,
    discardVariation,
    copyVariation: () => {
      deps.copyText(drafts.rewrittenText.peek());
    },
    copyOriginal: () => {
      const scene = selectedScene.peek();
      if (scene) deps.copyText(scene.content);
    },
  };
}

export type SceneBook = ReturnType<typeof createSceneBook>;
