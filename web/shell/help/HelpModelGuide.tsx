import type { ReadonlySignal } from "@preact/signals";
import type { HelpContent } from "./help-content";
import { filterModelFamilies } from "./help-content";
import type { HelpFrameTexts } from "./help-texts";

// Section 1's guides: the VRAM table, the recommended models and the model family directory.

export interface DetectedFamilyView {
  readonly catalogId: string;
  readonly label: string;
}

export interface ModelGuideSources {
  readonly catalogQuery: ReadonlySignal<string>;
  readonly setCatalogQuery: (query: string) => void;
  readonly detectedFamily: ReadonlySignal<DetectedFamilyView | null>;
  readonly serverReady: ReadonlySignal<boolean>;
  readonly loadedModelName: ReadonlySignal<string>;
  readonly openTrustedLink: (key: string) => void;
}

export function VramGuide({ texts, content }: { texts: HelpFrameTexts; content: HelpContent }) {
  return (
    <div class="help-guide">
      <h4>{texts.vramHeading}</h4>
      <p>{texts.vramIntro}</p>
      <div class="help-table-scroll" role="region" aria-label={texts.vramTableLabel} tabIndex={0}>
        <table class="help-table">
          <thead>
            <tr>
              {texts.vramColumns.map((column) => (
                <th key={column}>{column}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {content.vramRows.map((row) => (
              <tr key={row.vram}>
                <td>
                  <strong>{row.vram}</strong>
                  <br />
                  {row.gpu}
                </td>
                <td>{row.textOnly}</td>
                <td>{row.withAllTalk}</td>
                <td>{row.typicalModel}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <div class="help-callout compact">
        <strong>💡 {texts.quantTitle}</strong> {texts.quantText}
      </div>
      <p class="help-note">{texts.vramNote}</p>
    </div>
  );
}

export function ModelCards(props: {
  texts: HelpFrameTexts;
  content: HelpContent;
  openTrustedLink: (key: string) => void;
}) {
  const { texts, content } = props;
  return (
    <div class="help-guide">
      <h4>{texts.modelsHeading}</h4>
      {texts.modelsIntro.map((paragraph) => (
        <p key={paragraph}>{paragraph}</p>
      ))}
      <div class="help-model-cards">
        {content.modelCards.map((card) => (
          <article key={card.target} class="help-model-card">
            <h5>{card.model}</h5>
            <p class="help-model-hardware">{card.hardware}</p>
            <p>
              <strong>{card.file}</strong>
            </p>
            <p>
              <strong>{content.cardLabels.why}</strong> {card.why}
            </p>
            <p>
              <strong>{content.cardLabels.note}</strong> {card.note}
            </p>
            <button
              type="button"
              class="help-text-button"
              onClick={() => {
                props.openTrustedLink(card.target);
              }}
            >
              {content.cardLabels.open}
            </button>
          </article>
        ))}
      </div>
      <p class="help-note">{texts.modelsNote}</p>
    </div>
  );
}

export function ModelDirectory({
  content,
  sources,
}: {
  content: HelpContent;
  sources: ModelGuideSources;
}) {
  const texts = content.catalogTexts;
  const rows = filterModelFamilies(sources.catalogQuery.value, content.catalog);
  const detected = sources.detectedFamily.value;
  return (
    <div class="help-guide">
      <h4>🧬 {texts.catalogTitle}</h4>
      <p>{texts.catalogIntro}</p>
      {sources.serverReady.value && detected && (
        <div class="help-callout compact help-current-family">
          {texts.familyLabel}: <strong>{detected.label}</strong> {sources.loadedModelName.value}
        </div>
      )}
      <label class="help-search">
        <span class="visually-hidden">{texts.searchPlaceholder}</span>
        <input
          type="search"
          placeholder={texts.searchPlaceholder}
          value={sources.catalogQuery.value}
          onInput={(event) => {
            sources.setCatalogQuery(event.currentTarget.value);
          }}
        />
      </label>
      <div class="help-table-scroll" role="region" aria-label={texts.catalogTitle} tabIndex={0}>
        <table class="help-table help-directory">
          <thead>
            <tr>
              <th>{texts.seriesHeader}</th>
              <th>{texts.baseHeader}</th>
              <th>{texts.profileHeader}</th>
              <th>{texts.examplesHeader}</th>
            </tr>
          </thead>
          <tbody>
            {rows.length === 0 ? (
              <tr>
                <td colSpan={4}>{texts.noResults}</td>
              </tr>
            ) : (
              rows.map((row) => (
                <tr key={row.id} class={row.id === detected?.catalogId ? "current-family" : ""}>
                  <td>
                    <strong>{row.series}</strong>
                    <br />
                    <small>{row.aliases}</small>
                  </td>
                  <td>{row.baseFamily}</td>
                  <td>{row.profile}</td>
                  <td>{row.examples}</td>
                </tr>
              ))
            )}
          </tbody>
        </table>
      </div>
    </div>
  );
}
