import type { ChatControlLayout, CompactMenu } from "../controls/chat-control-layout";
import type { ToolActionId } from "../controls/tool-actions";

// The tool menus of the compact chat control layouts. "single" has three menus (story, output,
// more), "double" and "minimal" one menu holding all three; the minimal layout also carries
// the writing tools of the chat input, which have no other place there.

export type WritingToolId = "draftEnhancer" | "voiceTyping" | "proofread";

export type CompactMenuEntry =
  | { readonly kind: "tool"; readonly id: ToolActionId }
  | { readonly kind: "writing"; readonly id: WritingToolId }
  | { readonly kind: "groupReply" };

export interface CompactMenuContext {
  readonly layout: ChatControlLayout;
  readonly isFreeChat: boolean;
  readonly isGroupChat: boolean;
  /** The voice typing button is switched on in the settings. */
  readonly voiceTyping: boolean;
}

const tool = (id: ToolActionId): CompactMenuEntry => ({ kind: "tool", id });

export function compactMenusOf(layout: ChatControlLayout): readonly CompactMenu[] {
  if (layout === "single") return ["story", "media", "more"];
  return layout === "classic" ? [] : ["tools"];
}

function storyEntries(context: CompactMenuContext): CompactMenuEntry[] {
  const entries = [tool("loadScene")];
  if (!context.isFreeChat) entries.push(tool("storyline"));
  entries.push(tool("sceneBook"), tool("theater"));
  if (context.isGroupChat) entries.push({ kind: "groupReply" });
  return entries;
}

function moreEntries(context: CompactMenuContext): CompactMenuEntry[] {
  const writing: CompactMenuEntry[] = [];
  if (context.layout === "minimal") {
    if (!context.isFreeChat) writing.push({ kind: "writing", id: "draftEnhancer" });
    if (context.voiceTyping) writing.push({ kind: "writing", id: "voiceTyping" });
    writing.push({ kind: "writing", id: "proofread" });
  }
  return [...writing, tool("games"), tool("help"), tool("parameters"), tool("settings")];
}

export function compactMenuEntries(
  menu: CompactMenu,
  context: CompactMenuContext,
): CompactMenuEntry[] {
  const output = [tool("speech"), tool("image")];
  switch (menu) {
    case "story":
      return storyEntries(context);
    case "media":
      return output;
    case "more":
      return moreEntries(context);
    case "tools":
      return [...storyEntries(context), ...output, ...moreEntries(context)];
  }
}
