import { galleryTest } from "./harness/gallery-run";
import { MEDIUM } from "./harness/gallery-sizes";

// The view gallery at a usual laptop size (see view-gallery-smallest.app.ts).
galleryTest("1280x800", [MEDIUM], true);
