import type { ReadonlySignal, Signal } from "@preact/signals";
import { SCENE_DRAFT_SAMPLING, SCENE_REWRITE_SAMPLING } from "../../ai";
import type { SceneBookEntry } from "../../story";
import { outputLanguageName } from "../writing/tool-language";
import { runToolTask } from "../writing/tool-request";
import type { WritingToolDeps } from "../writing/tool-deps";
import { requestCreativeProse } from "./creative-prose";
import { sceneDraftTask, sceneRewriteTask, type SceneDraftMode } from "./scene-tasks";

// The scene book's two writing tools. Both write their proposal into the scene book's variation
// cell; a failure only leaves it empty, and the button is usable again.

/** The scene book's cells the tools use (the scene book owns them). */
export interface SceneDraftCellsIn {
  readonly rewrittenText: Signal<string>;
  readonly showDraftGenerator: Signal<boolean>;
  readonly sceneDraftText: Signal<string>;
  readonly sceneDraftMode: Signal<SceneDraftMode>;
  readonly isSceneDrafting: Signal<boolean>;
  readonly isSceneRewriting: Signal<boolean>;
}

export interface SceneToolsDeps extends WritingToolDeps {
  readonly cells: SceneDraftCellsIn;
  /** The scene book's selected scene, or null. */
  readonly selectedScene: ReadonlySignal<SceneBookEntry | null>;
  readonly showAiBusyNotice: () => void;
}

export type SceneTools = ReturnType<typeof createSceneTools>;

export function createSceneTools(deps: SceneToolsDeps) {
  const { cells } = deps;

  async function writeVariation(
    kind: "scene-rewrite" | "scene-draft",
    running: Signal<boolean>,
    task: string,
    sampling: { temperature: number; maxTokens: number },
    after: () => void,
  ): Promise<void> {
    if (!deps.ai.slot.beginAiTask(kind)) {
      deps.showAiBusyNotice();
      return;
    }
    running.value = true;
    cells.rewrittenText.value = "";
    const language = outputLanguageName(deps.language.peek());
    const failure = kind === "scene-rewrite" ? "Scene rewrite failed:" : "Scene generation failed:";
    await runToolTask(
      deps.ai.slot,
      async () => {
        const text = await requestCreativeProse(
          deps.ai,
          language,
          task,
          sampling.temperature,
          sampling.maxTokens,
        );
        cells.rewrittenText.value = text;
        after();
      },
      (error) => {
        console.error(failure, error);
      },
    );
    running.value = false;
  }

  function ready(): boolean {
    return deps.koboldStatus.peek() === "ready";
  }

  return {
    rewriteScene: async (): Promise<void> => {
      const scene = deps.selectedScene.peek();
      if (!ready() || !scene || scene.content.trim() === "") return;
      await writeVariation(
        "scene-rewrite",
        cells.isSceneRewriting,
        sceneRewriteTask(scene.content),
        SCENE_REWRITE_SAMPLING,
        () => undefined,
      );
    },
    draftScene: async (): Promise<void> => {
      const notes = cells.sceneDraftText.peek();
      if (!ready() || !deps.selectedScene.peek() || notes.trim() === "") return;
      await writeVariation(
        "scene-draft",
        cells.isSceneDrafting,
        sceneDraftTask(notes, cells.sceneDraftMode.peek()),
        SCENE_DRAFT_SAMPLING,
        () => {
          cells.showDraftGenerator.value = false;
        },
      );
    },
  };
}
