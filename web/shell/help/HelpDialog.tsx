import type { ReadonlySignal } from "@preact/signals";
import type { BaseStrings } from "../i18n";
import type { Language } from "../languages";
import { pick } from "../languages";
import { VOICE_TYPING_STRINGS } from "../voice-typing";
import type { CompendiumKey } from "./compendium/compendium-keys";
import { COMPENDIUM_STRINGS } from "./compendium/compendium-strings";
import type { HelpContent } from "./help-content";
import type { HelpModel } from "./help-model";
import { helpFrameTexts } from "./help-texts";
import { HelpLinkButton, HelpSection, HelpSteps, keyedSteps } from "./HelpParts";
import { ModelCards, ModelDirectory, VramGuide, type ModelGuideSources } from "./HelpModelGuide";
import "./help.css";

// The help compendium: a header that stays, then the introduction, the quick navigation and the
// fourteen sections in one scrolling body.

export interface HelpDialogSources extends ModelGuideSources {
  readonly help: HelpModel;
  readonly language: ReadonlySignal<Language>;
  readonly strings: ReadonlySignal<BaseStrings>;
  readonly content: ReadonlySignal<HelpContent>;
}

const SECTION_IDS = Array.from({ length: 14 }, (_, index) => `section-${String(index + 1)}`);

function stepKeys(prefix: string, from: number, to: number): CompendiumKey[] {
  return Array.from(
    { length: to - from + 1 },
    (_, index) => `${prefix}${String(from + index)}` as CompendiumKey,
  );
}

export function HelpDialog({ sources }: { sources: HelpDialogSources }) {
  const { help } = sources;
  if (!help.helpOpen.value) return null;
  const language = sources.language.value;
  const s = sources.strings.value;
  const h = COMPENDIUM_STRINGS[language];
  const texts = helpFrameTexts(language);
  const content = sources.content.value;
  const open = sources.openTrustedLink;
  const featureHeadings = content.featureSections.map((section) => section.heading);
  const navigation = [
    h.hToc1,
    h.hToc2,
    h.hToc3,
    h.hToc4,
    h.hToc5,
    h.hToc6,
    h.hToc7,
    texts.theaterNav,
    ...featureHeadings,
  ];
  const parameterCards: [string, string][] = [
    [`🌡️ ${s.temp}`, h.h5TempHelp],
    [`🔁 ${s.repPen}`, h.h5RepHelp],
    [`🎯 ${s.topP}`, h.h5TopPHelp],
    [`🔢 ${s.topK}`, h.h5TopKHelp],
    [`🧮 ${content.minP.label}`, content.minP.help],
    ["🛡️ DRY", content.dryHelp],
    [`📏 ${s.maxTok}`, h.h5MaxHelp],
    [`🧠 ${s.contextTokens}`, h.h5ContextHelp],
  ];
  return (
    <div class="modal-overlay" role="presentation">
      <div
        class="modal-content help-modal help-dialog"
        role="dialog"
        aria-modal="true"
        aria-labelledby="help-title"
        tabIndex={-1}
        ref={(element) => {
          help.elements.dialog = element;
        }}
        onKeyDown={(event) => {
          help.onHelpKeydown(event);
        }}
      >
        <header class="help-header dialog-topbar">
          <h2 id="help-title">{s.hTitle}</h2>
          <button
            type="button"
            class="settings-btn help-close"
            ref={(element) => {
              help.elements.closeButton = element;
            }}
            onClick={() => void help.closeHelp()}
          >
            {s.close}
          </button>
        </header>
        <div
          class="help-body"
          ref={(element) => {
            help.elements.body = element;
          }}
        >
          <p>{h.hIntro}</p>
          <div class="help-callout">
            <strong>💡 {texts.beginnerTitle}</strong> {texts.beginnerText}
          </div>
          <nav class="help-toc" aria-label={h.hToc}>
            <h3>{h.hToc}</h3>
            <ul>
              {navigation.map((label, index) => {
                const id = SECTION_IDS[index] ?? "";
                return (
                  <li key={id}>
                    <a
                      href={`#${id}`}
                      onClick={(event) => {
                        event.preventDefault();
                        help.scrollHelpToSection(id, true);
                      }}
                    >
                      {label}
                    </a>
                  </li>
                );
              })}
            </ul>
          </nav>
          <hr />
          <HelpSection id="section-1" heading={h.h1} intro={h.h1d}>
            <div class="help-warning">
              <strong>⚠️ {texts.warningTitle}</strong> {texts.warningText}
            </div>
            <div class="help-downloads" role="group" aria-label={texts.downloadsLabel}>
              <HelpLinkButton
                icon="⬇️"
                label={texts.koboldDownload}
                caption="github.com/LostRuins/koboldcpp/releases"
                onOpen={() => {
                  open("koboldCpp");
                }}
              />
              <HelpLinkButton
                icon="🤗"
                label={texts.modelDownload}
                caption="huggingface.co/models?library=gguf"
                onOpen={() => {
                  open("huggingFace");
                }}
              />
            </div>
            <HelpSteps steps={keyedSteps(h, stepKeys("h1l", 1, 9))} />
            <VramGuide texts={texts} content={content} />
            <ModelCards texts={texts} content={content} openTrustedLink={open} />
            <ModelDirectory content={content} sources={sources} />
          </HelpSection>
          <HelpSection id="section-2" heading={h.h2} intro={h.h2d}>
            <HelpLinkButton
              icon="🔊"
              label={texts.allTalkGuide}
              onOpen={() => {
                open("allTalk");
              }}
            />
            <HelpSteps steps={keyedSteps(h, stepKeys("h2l", 1, 8))} />
          </HelpSection>
          <HelpSection id="section-3" heading={h.h3} intro={h.h3d}>
            <HelpLinkButton
              icon="🎨"
              label={texts.comfyGuide}
              onOpen={() => {
                open("comfyUi");
              }}
            />
            <HelpSteps steps={keyedSteps(h, stepKeys("h3l", 1, 12))} />
          </HelpSection>
          <HelpSection id="section-4" heading={h.h4} intro={h.h4d}>
            <HelpSteps steps={keyedSteps(h, stepKeys("h4l", 1, 19))} />
          </HelpSection>
          <HelpSection id="section-5" heading={h.h5} intro={h.h5d}>
            <div class="help-parameter-cards">
              {parameterCards.map(([title, text]) => (
                <div key={title} class="help-parameter-card">
                  <h4>{title}</h4>
                  <p>{text}</p>
                </div>
              ))}
            </div>
            <h4>{texts.tuningHeading}</h4>
            <ul class="help-bullets">
              {stepKeys("h5l", 1, 7).map((key) => (
                <li key={key}>{h[key]}</li>
              ))}
            </ul>
          </HelpSection>
          <HelpSection id="section-6" heading={h.h6} intro={h.h6d}>
            <h4>{texts.localLoreHeading}</h4>
            <HelpSteps steps={keyedSteps(h, stepKeys("h6l", 1, 12))} />
            <h4>{texts.portableLoreHeading}</h4>
            <HelpLinkButton
              icon="🌐"
              label={texts.loreCatalog}
              onOpen={() => {
                open("loreWebsite");
              }}
            />
            <HelpSteps steps={keyedSteps(h, stepKeys("h6l", 13, 20))} start={13} />
          </HelpSection>
          <HelpSection id="section-7" heading={h.h7} intro={h.h7d}>
            <HelpSteps
              steps={[
                ...keyedSteps(h, stepKeys("h7l", 1, 15)),
                { text: pick(VOICE_TYPING_STRINGS, language).help },
              ]}
            />
          </HelpSection>
          <HelpSection id="section-8" heading={texts.theaterHeading} intro={texts.theaterIntro}>
            <HelpSteps steps={texts.theaterSteps.map((text) => ({ text }))} />
          </HelpSection>
          {content.featureSections.map((section, index) => (
            <HelpSection
              key={SECTION_IDS[index + 8]}
              id={SECTION_IDS[index + 8] ?? ""}
              heading={section.heading}
              intro={section.intro}
            >
              {section.comparison && (
                <div class="help-comparison">
                  {section.comparison.map((card) => (
                    <div key={card.name} class="help-comparison-card">
                      <h4>{card.name}</h4>
                      <p>{card.description}</p>
                      <code>{card.example}</code>
                      <p>
                        <small>
                          {card.icon} {card.tradeoff}
                        </small>
                      </p>
                    </div>
                  ))}
                </div>
              )}
              <HelpSteps steps={section.steps} />
              {section.closing !== undefined && <p>{section.closing}</p>}
            </HelpSection>
          ))}
        </div>
      </div>
    </div>
  );
}
