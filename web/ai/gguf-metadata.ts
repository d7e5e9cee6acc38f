// The header facts of a GGUF model file as the native side reads them, normalised on arrival.
import { member } from "./json-access";

export interface GgufMetadata {
  architecture: string;
  name: string;
  basename: string;
  finetune: string;
  size_label: string;
  chat_template_present: boolean;
}

const TEXT_FIELDS = ["architecture", "name", "basename", "finetune", "size_label"] as const;
const TEXT_FIELD_MAX_LENGTH = 1_000;

export const EMPTY_GGUF_METADATA: Readonly<GgufMetadata> = Object.freeze({
  architecture: "",
  name: "",
  basename: "",
  finetune: "",
  size_label: "",
  chat_template_present: false,
});

export function normalizeGgufMetadata(value: unknown): GgufMetadata {
  const metadata: GgufMetadata = { ...EMPTY_GGUF_METADATA };
  for (const field of TEXT_FIELDS) {
    const text = member(value, field);
    metadata[field] = typeof text === "string" ? text.trim().slice(0, TEXT_FIELD_MAX_LENGTH) : "";
  }
  metadata.chat_template_present = member(value, "chat_template_present") === true;
  return metadata;
}
