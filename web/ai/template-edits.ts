// Storing the chat-template choices edited in the AI configuration: every visited scope, each
// checked against what the inspected KoboldCpp build offers, manual adapters checked afresh.
import { chatTemplateStrings } from "./chat-template-strings";
import {
  normalizeChatTemplate,
  setChatTemplateProfile,
  type ChatTemplateOptions,
  type ChatTemplateProfiles,
} from "./chat-templates";
import type { KoboldInspection } from "./kobold-records";

export type TemplateEdits = ReadonlyMap<string, ChatTemplateOptions>;

/** A loaded model that came from a file path has a scope of its own. */
export function modelScopeKey(loadedModelRef: string): string | null {
  const hasFolder = loadedModelRef.includes("/") || loadedModelRef.includes("\\");
  return hasFolder && loadedModelRef.toLowerCase().endsWith(".gguf")
    ? `model:${loadedModelRef}`
    : null;
}

export function presetScopeKey(presetId: string): string {
  return `preset:${presetId}`;
}

/** The edits with the draft on screen put under its scope: earlier scopes keep their place. */
export function withCurrentDraft(
  edits: TemplateEdits,
  scopeKey: string,
  draft: ChatTemplateOptions,
): TemplateEdits {
  return new Map(edits).set(scopeKey, normalizeChatTemplate(draft));
}

/** The page's own refusals read "Error: " and the message; native ones pass unchanged. */
function ownError(message: string): Error {
  return new Error(`Error: ${message}`);
}

export interface TemplateSaveContext {
  language: string;
  /** Without an inspection no capability is checked. */
  inspection: KoboldInspection | null;
  validateChatAdapterFile: (adapterPath: string) => Promise<string>;
}

async function checkedTemplate(
  template: ChatTemplateOptions,
  context: TemplateSaveContext,
): Promise<ChatTemplateOptions> {
  const capabilities = context.inspection?.capabilities;
  const unavailable = () => ownError(chatTemplateStrings(context.language).unavailable);
  if (template.mode === "manual") {
    if (capabilities && !capabilities.chat_completions_adapter) throw unavailable();
    const checked = await context.validateChatAdapterFile(template.adapterPath);
    return { mode: "manual", adapterPath: checked };
  }
  if (template.mode === "jinja" && capabilities && !capabilities.jinja) throw unavailable();
  return template;
}

/** The profiles with every edit stored, in order; the first refused edit fails the whole. */
export async function applyTemplateEdits(
  profiles: ChatTemplateProfiles,
  edits: TemplateEdits,
  context: TemplateSaveContext,
): Promise<ChatTemplateProfiles> {
  let next = profiles;
  for (const [scopeKey, template] of edits) {
    const checked = await checkedTemplate(template, context);
    try {
      next = setChatTemplateProfile(next, scopeKey, checked);
    } catch (error) {
      throw ownError(error instanceof Error ? error.message : String(error));
    }
  }
  return next;
}
