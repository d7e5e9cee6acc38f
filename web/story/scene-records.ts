import { isObject, trimmedId } from "../shell/record-helpers";

// The scene book's entries: named scene texts, independent of any chat.

export interface SceneBookEntry {
  id: string;
  title: string;
  content: string;
}

/** The German base title of a scene without one, whatever the interface language. */
export const UNTITLED_SCENE_TITLE = "Erstelle eine neue Szene.";

export function normalizeScene(value: unknown): SceneBookEntry | null {
  if (!isObject(value)) return null;
  const id = trimmedId(value.id);
  if (id === undefined) return null;
  return {
    id,
    title:
      typeof value.title === "string" && value.title.trim() !== ""
        ? value.title
        : UNTITLED_SCENE_TITLE,
    content: typeof value.content === "string" ? value.content : "",
  };
}
