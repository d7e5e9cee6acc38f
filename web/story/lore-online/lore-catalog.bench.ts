import { bench, describe } from "vitest";
import { filterLoreCatalog, parseLoreCatalog } from "./lore-catalog";

// Every keystroke in the catalogue's search field filters the whole catalogue again; a full
// catalogue has 2,000 rows. Target: under 16 ms per keystroke.

const LANGUAGES = ["de", "de-ch", "en", "fr", "mul", "und"];

const { entries } = parseLoreCatalog({
  format: "zanto-lore-catalog",
  formatVersion: 1,
  entries: Array.from({ length: 2_000 }, (_, index) => ({
    id: `catalog_${String(index).padStart(5, "0")}`,
    name: `Überlieferung Nummer ${String(index)} vom Nordhafen`,
    keywords: `hafen${String(index)}, schiff, sturm, ${"begriff ".repeat(20)}`,
    category: index % 3 === 0 ? "location" : "general",
    language: LANGUAGES[index % LANGUAGES.length],
  })),
});

describe("lore catalogue", () => {
  bench("filter 2,000 rows for one keystroke", () => {
    filterLoreCatalog(entries, "hafen19", "de", "de");
  });
});
