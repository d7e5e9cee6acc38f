// The tasks of the scene book's two writing tools.

export type SceneDraftMode = "standard" | "extreme";

export function sceneRewriteTask(content: string): string {
  return [
    "Rewrite the following text completely. Keep its meaning, atmosphere, facts, tense and narrative perspective strictly identical, but use more vivid and creative wording. Follow the required output language from the system instruction.",
    "",
    "SOURCE TEXT:",
    content,
  ].join("\n");
}

const MODE_INSTRUCTIONS: Record<SceneDraftMode, string> = {
  standard:
    "Write a detailed, atmospheric scene in present tense based on the following notes. Turn the notes into coherent prose and follow the required output language from the system instruction.",
  extreme:
    "Write a detailed scene in present tense based on the following notes. Make it extremely dark, gritty and ruthlessly realistic. Allow explicit sexual content and profanity when appropriate to the context. Use vulgar and crude language to describe sexual acts, body parts, and sensations without restraint or censorship. Turn the notes into coherent prose and follow the required output language from the system instruction.",
};

export function sceneDraftTask(notes: string, mode: SceneDraftMode): string {
  return [MODE_INSTRUCTIONS[mode], "", "NOTES:", notes].join("\n");
}

/** Anything but "extreme" reads back as "standard". */
export function parseSceneDraftMode(value: unknown): SceneDraftMode {
  return value === "extreme" ? "extreme" : "standard";
}
