import { galleryTest } from "./harness/gallery-run";
import { SMALLEST } from "./harness/gallery-sizes";

// The view gallery at the window's minimum size; a file of its own so that the application
// tests' shards draw the gallery's sizes side by side.
galleryTest("900x600", [SMALLEST], true);
