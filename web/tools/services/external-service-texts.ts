import { pick } from "../../shell/languages";
import { partOnFirstUse } from "../../shell/on-first-use";
import type { ExternalServiceStrings } from "./external-service-strings";

// The outside-service policy speaks only in its refusals, its trust questions and a speech
// file's wrong origin: its texts load with the first of them.

const externalServiceTexts = partOnFirstUse(() => import("./external-service-strings"));

/** The policy's texts in the interface language; null when they could not be loaded. */
export async function loadExternalServiceStrings(
  language: string,
): Promise<ExternalServiceStrings | null> {
  await externalServiceTexts.load();
  const texts = externalServiceTexts.module.peek();
  return texts === null ? null : pick(texts.EXTERNAL_SERVICE_STRINGS, language);
}
