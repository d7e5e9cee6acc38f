// What the help shows beside its own texts: the feature tables of the current language, handed
// in by the page, which knows the features.

export interface HelpStep {
  /** Shown in bold with a colon before the text. */
  readonly label?: string;
  readonly text: string;
}

export interface HelpComparisonCard {
  readonly icon: string;
  readonly name: string;
  readonly description: string;
  readonly example: string;
  readonly tradeoff: string;
}

/** One of the sections 9 to 14, whose texts come from the features' tables. */
export interface HelpFeatureSection {
  readonly heading: string;
  readonly intro: string;
  readonly steps: readonly HelpStep[];
  readonly comparison?: readonly [HelpComparisonCard, HelpComparisonCard];
  readonly closing?: string;
}

export interface HelpVramRow {
  readonly vram: string;
  readonly gpu: string;
  readonly textOnly: string;
  readonly withAllTalk: string;
  readonly typicalModel: string;
}

export interface HelpModelCard {
  readonly model: string;
  readonly file: string;
  /** The trusted-link key of the model's download page. */
  readonly target: string;
  readonly hardware: string;
  readonly why: string;
  readonly note: string;
}

export interface HelpCatalogEntry {
  readonly id: string;
  readonly series: string;
  readonly baseFamily: string;
  readonly aliases: string;
  readonly examples: string;
  /** The automatic start profile's name, or the "family detection only" text. */
  readonly profile: string;
}

export interface HelpCatalogTexts {
  readonly catalogTitle: string;
  readonly catalogIntro: string;
  readonly familyLabel: string;
  readonly searchPlaceholder: string;
  readonly seriesHeader: string;
  readonly baseHeader: string;
  readonly profileHeader: string;
  readonly examplesHeader: string;
  readonly noResults: string;
}

export interface HelpContent {
  readonly vramRows: readonly HelpVramRow[];
  readonly modelCards: readonly HelpModelCard[];
  readonly cardLabels: { readonly why: string; readonly note: string; readonly open: string };
  readonly catalog: readonly HelpCatalogEntry[];
  readonly catalogTexts: HelpCatalogTexts;
  /** Section 5's Min-P and DRY cards. */
  readonly minP: { readonly label: string; readonly help: string };
  readonly dryHelp: string;
  /** Sections 9 to 14, in order. */
  readonly featureSections: readonly HelpFeatureSection[];
}

/** The catalogue rows whose series, base family, aliases or examples contain the query. */
export function filterModelFamilies<T extends Omit<HelpCatalogEntry, "id" | "profile">>(
  query: string,
  catalog: readonly T[],
): readonly T[] {
  const needle = query.trim().toLowerCase();
  if (needle === "") return catalog;
  return catalog.filter((row) =>
    [row.series, row.baseFamily, row.aliases, row.examples].some((field) =>
      field.toLowerCase().includes(needle),
    ),
  );
}
