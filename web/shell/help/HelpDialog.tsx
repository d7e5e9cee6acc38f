import type { ReadonlySignal } from "@preact/signals";
import type { BaseStringKey, BaseStrings } from "../i18n";
import type { Language } from "../languages";
import { pick } from "../languages";
import { VOICE_TYPING_STRINGS } from "../voice-typing";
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

function stepKeys(prefix: string, from: number, to: number): BaseStringKey[] {
  return Array.from(
    { length: to - from + 1 },
    (_, index) => `${prefix}${String(from + index)}` as BaseStringKey,
  );
}

export function HelpDialog({ sources }: { sources: HelpDialogSources }) {
  const { help } = sources;
  if (!help.helpOpen.value) return null;
  const language = sources.language.value;
  const s = sources.strings.value;
  const texts = helpFrameTexts(language);
  const content = sources.content.value;
  const open = sources.openTrustedLink;
  const featureHeadings = content.featureSections.map((section) => section.heading);
  const navigation = [
    s.hToc1,
    s.hToc2,
    s.hToc3,
    s.hToc4,
    s.hToc5,
    s.hToc6,
    s.hToc7,
    texts.theaterNav,
    ...featureHeadings,
  ];
  const parameterCards: [string, string][] = [
    [`🌡️ ${s.temp}`, s.h5TempHelp],
    [`🔁 ${s.repPen}`, s.h5RepHelp],
    [`🎯 ${s.topP}`, s.h5TopPHelp],
    [`🔢 ${s.topK}`, s.h5TopKHelp],
    [`🧮 ${content.minP.label}`, content.minP.help],
    ["🛡️ DRY", content.dryHelp],
    [`📏 ${s.maxTok}`, s.h5MaxHelp],
    [`🧠 ${s.contextTokens}`, s.h5ContextHelp],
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
          <p>{s.hIntro}</p>
          <div class="help-callout">
            <strong>💡 {texts.beginnerTitle}</strong> {texts.beginnerText}
          </div>
          <nav class="help-toc" aria-label={s.hToc}>
            <h3>{s.hToc}</h3>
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
          <HelpSection id="section-1" heading={s.h1} intro={s.h1d}>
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
            <HelpSteps steps={keyedSteps(s, stepKeys("h1l", 1, 9))} />
            <VramGuide texts={texts} content={content} />
            <ModelCards texts={texts} content={content} openTrustedLink={open} />
            <ModelDirectory content={content} sources={sources} />
          </HelpSection>
          <HelpSection id="section-2" heading={s.h2} intro={s.h2d}>
            <HelpLinkButton
              icon="🔊"
              label={texts.allTalkGuide}
              onOpen={() => {
                open("allTalk");
              }}
            />
            <HelpSteps steps={keyedSteps(s, stepKeys("h2l", 1, 8))} />
          </HelpSection>
          <HelpSection id="section-3" heading={s.h3} intro={s.h3d}>
            <HelpLinkButton
              icon="🎨"
              label={texts.comfyGuide}
              onOpen={() => {
                open("comfyUi");
              }}
            />
            <HelpSteps steps={keyedSteps(s, stepKeys("h3l", 1, 12))} />
          </HelpSection>
          <HelpSection id="section-4" heading={s.h4} intro={s.h4d}>
            <HelpSteps steps={keyedSteps(s, stepKeys("h4l", 1, 19))} />
          </HelpSection>
          <HelpSection id="section-5" heading={s.h5} intro={s.h5d}>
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
                <li key={key}>{s[key]}</li>
              ))}
            </ul>
          </HelpSection>
          <HelpSection id="section-6" heading={s.h6} intro={s.h6d}>
            <h4>{texts.localLoreHeading}</h4>
            <HelpSteps steps={keyedSteps(s, stepKeys("h6l", 1, 12))} />
            <h4>{texts.portableLoreHeading}</h4>
            <HelpLinkButton
              icon="🌐"
              label={texts.loreCatalog}
              onOpen={() => {
                open("loreWebsite");
              }}
            />
            <HelpSteps steps={keyedSteps(s, stepKeys("h6l", 13, 20))} start={13} />
          </HelpSection>
          <HelpSection id="section-7" heading={s.h7} intro={s.h7d}>
            <HelpSteps
              steps={[
                ...keyedSteps(s, stepKeys("h7l", 1, 15)),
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
