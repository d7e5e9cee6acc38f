// The web UI's layers, lowest first. A file may import from its own layer and the layers before
// it, never from one after it; type-only imports count too.
//
// Why this order:
// - shell: the foundation every feature stands on (host bridge, i18n, dialogs, appearance, text
//   repair, frame, small JSON and id helpers). It knows no feature.
// - ai: the text AI (KoboldCpp, its settings, generation sessions); it needs only the shell.
// - records: the stored records of chats, profiles, story so far and lore, and the text rules they
//   share. Story and chat both read and write them, so they sit below both.
// - story: story so far, lore and scenes; it works on the records and asks the AI for texts.
// - chat: the chat screens and the prompt; they use the story's memory and lore.
// - tools: writing tools, theater, speech and pictures; they act on chats.
// - games: the waiting-time games; they watch the AI while it works.
// - app: the composition root (state assembly, start-up, page, tool bar, settings); nothing
//   imports it but the entry point and the browser-test harness pages.
const LAYERS = ["shell", "ai", "records", "story", "chat", "tools", "games", "app"];

const FEATURES = LAYERS.slice(1, -1);

const layerRules = LAYERS.slice(0, -1).map((layer, index) => ({
  name: `${layer}-imports-only-below`,
  comment: `${layer}/ may import only from ${LAYERS.slice(0, index + 1).join(", ")}`,
  severity: "error",
  from: { path: `^${layer}/` },
  to: { path: `^(${LAYERS.slice(index + 1).join("|")})/` },
}));

module.exports = {
  forbidden: [
    ...layerRules,
    {
      name: "no-circular",
      comment: "no file reaches itself through its imports",
      severity: "error",
      from: {},
      to: { circular: true },
    },
    {
      name: "no-own-face",
      comment: "a file imports its siblings directly, not through its own folder's index",
      severity: "error",
      from: { path: `^((?:shell|app)/[^/]+|${LAYERS.join("|")})/` },
      to: { path: "^$1/index\\.tsx?$" },
    },
    {
      name: "through-faces",
      comment: "another folder's files are reached through its index; test fixtures are exempt",
      severity: "error",
      from: { path: "^((?:shell|app)/[^/]+|[^/]+)/" },
      to: {
        path: `^((?:shell|app)/[^/]+|${FEATURES.join("|")})/`,
        pathNot: ["^$1/", "/index\\.tsx?$", "/test-support/", "-fixture\\.ts$"],
      },
    },
    {
      name: "not-to-unresolvable",
      severity: "error",
      from: {},
      to: { couldNotResolve: true },
    },
  ],
  options: {
    doNotFollow: { path: "node_modules" },
    exclude: { path: "^(node_modules|build)/" },
    tsPreCompilationDeps: true,
    tsConfig: { fileName: "tsconfig.json" },
    enhancedResolveOptions: { exportsFields: ["exports"], conditionNames: ["import", "default"] },
  },
};
