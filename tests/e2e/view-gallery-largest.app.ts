import { galleryTest } from "./harness/gallery-run";
import { LARGEST } from "./harness/gallery-sizes";

// The view gallery at a full-HD screen's size, for a sample of the views (see
// view-gallery-smallest.app.ts).
galleryTest("1920x1080", [LARGEST], true);
