// Loads `product.ts` into a benchmark running in Node: the product's own constants and fixtures,
// compiled from the sources by Vite's module runner. Style sheets the modules import mean
// nothing here and load as nothing.
import { fileURLToPath } from "node:url";
import { runnerImport } from "vite";

let loaded;

const NO_STYLE = "\0bench-no-style";
const stylesAsNothing = {
  name: "bench-styles-as-nothing",
  enforce: "pre",
  resolveId: (id) => (id.endsWith(".css") ? NO_STYLE : null),
  load: (id) => (id === NO_STYLE ? "export {};" : null),
};

/** The exports of `product.ts`. */
export function product() {
  loaded ??= runnerImport(fileURLToPath(new URL("./product.ts", import.meta.url)), {
    configFile: false,
    logLevel: "silent",
    plugins: [stylesAsNothing],
  }).then(({ module }) => module);
  return loaded;
}
