import type { LoreBookSlots } from "../../story/lorebook";
import type { SceneBookSlots } from "../../story/scene-book";
import type { BaseStrings } from "../../shell/i18n";
import {
  LoreDraftGenerator,
  ProofreadButton,
  SceneDraftGenerator,
  SceneRewriteButton,
} from "../../tools/workspaces";
import type { AppState } from "../state";
import type { LoadedWritingTools } from "./loaded-writing-tools";
import type { PageWritingTools } from "./page-writing-tools";

// The writing tools inside the scene book and the lorebook: proofreading of the open text, the
// scene's rewrite and draft, and the lore entry's draft generator. The drafting tools join the
// books once their code has loaded (`drafting`); proofreading is there at once.

export interface StoryBookToolViews {
  readonly writing: PageWritingTools;
  readonly drafting: Pick<LoadedWritingTools, "sceneTools" | "loreDrafter"> | null;
  readonly state: AppState;
  readonly ui: BaseStrings;
}

export function sceneBookToolSlots(views: StoryBookToolViews): SceneBookSlots {
  const { writing, drafting, state, ui } = views;
  const language = state.shell.lang.value;
  const cells = state.sceneDrafts;
  return {
    draftGenerator: drafting
      ? () => (
          <SceneDraftGenerator
            tools={drafting.sceneTools}
            cells={cells}
            ui={ui}
            language={language}
            spellcheck={state.layout.spellcheckEnabled.value}
          />
        )
      : undefined,
    footerTools: (scene) => (
      <>
        <ProofreadButton
          language={language}
          onClick={() => {
            writing.openProofreader({ kind: "sceneContent", id: scene.id }, scene.content);
          }}
        />
        {drafting && <SceneRewriteButton tools={drafting.sceneTools} cells={cells} ui={ui} />}
      </>
    ),
  };
}

export function loreBookToolSlots(views: StoryBookToolViews): LoreBookSlots {
  const { writing, drafting, state, ui } = views;
  const language = state.shell.lang.value;
  return {
    contentTools: (entry) => (
      <ProofreadButton
        language={language}
        onClick={() => {
          writing.openProofreader({ kind: "loreContent", id: entry.id }, entry.content);
        }}
      />
    ),
    draftGenerator: drafting
      ? (entry) => (
          <LoreDraftGenerator
            drafter={drafting.loreDrafter}
            cells={state.loreDrafts}
            entry={entry}
            ui={ui}
            language={language}
            spellcheck={state.layout.spellcheckEnabled.value}
          />
        )
      : undefined,
  };
}
