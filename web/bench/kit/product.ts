// What the benchmarks take from the product itself instead of restating it: its timings and the
// large installation they measure. Loaded into Node by `product.mjs`.

export { COMPUTER_REPLY_MS } from "../../games";
export { SAVE_DEBOUNCE_MS } from "../../app/persistence";
export { largeHistory } from "./large-history";
