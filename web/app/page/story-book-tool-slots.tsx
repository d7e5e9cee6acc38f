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
import type { PageWritingTools } from "./page-writing-tools";

// The writing tools inside the scene book and the lorebook: proofreading of the open text, the
// scene's rewrite and draft, and the lore entry's draft generator.

export interface StoryBookToolViews {
  readonly writing: PageWritingTools;
  readonly state: AppState;
  readonly ui: BaseStrings;
}

export function sceneBookToolSlots({ writing, state, ui }: StoryBookToolViews): SceneBookSlots {
  const language = state.shell.lang.value;
  const cells = state.sceneDrafts;
  return {
    draftGenerator: () => (
      <SceneDraftGenerator
        tools={writing.sceneTools}
        cells={cells}
        ui={ui}
        language={language}
        spellcheck={state.layout.spellcheckEnabled.value}
      />
    ),
    footerTools: (scene) => (
      <>
        <ProofreadButton
          language={language}
          onClick={() => {
            writing.openProofreader({ kind: "sceneContent", id: scene.id }, scene.content);
          }}
        />
        <SceneRewriteButton tools={writing.sceneTools} cells={cells} ui={ui} />
      </>
    ),
  };
}

export function loreBookToolSlots({ writing, state, ui }: StoryBookToolViews): LoreBookSlots {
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
    draftGenerator: (entry) => (
      <LoreDraftGenerator
        drafter={writing.loreDrafter}
        cells={state.loreDrafts}
        entry={entry}
        ui={ui}
        language={language}
        spellcheck={state.layout.spellcheckEnabled.value}
      />
    ),
  };
}
