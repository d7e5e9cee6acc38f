import { galleryTest } from "./harness/gallery-run";
import { LARGEST, MEDIUM, SMALLEST } from "./harness/gallery-sizes";

// The full view gallery (`make gallery`): every view at every size in every look.
galleryTest("all", [SMALLEST, MEDIUM, LARGEST], false);
