import type { ComponentChildren } from "preact";
import type { HelpStep } from "./help-content";

// The pieces every help section is made of.

export function HelpSteps({ steps, start = 1 }: { steps: readonly HelpStep[]; start?: number }) {
  return (
    <ol class="help-steps" start={start}>
      {steps.map((step, index) => (
        <li key={index}>
          {step.label !== undefined && <strong>{step.label}:</strong>}
          {step.label !== undefined && " "}
          {step.text}
        </li>
      ))}
    </ol>
  );
}

export function HelpSection(props: {
  id: string;
  heading: string;
  intro: string;
  children?: ComponentChildren;
}) {
  return (
    <section id={props.id} class="help-section">
      <h3>{props.heading}</h3>
      <p>{props.intro}</p>
      {props.children}
    </section>
  );
}

export function HelpLinkButton(props: {
  icon: string;
  label: string;
  caption?: string;
  onOpen: () => void;
}) {
  return (
    <button type="button" class="help-link-button" onClick={props.onOpen}>
      <span aria-hidden="true">{props.icon}</span> {props.label}
      {props.caption !== undefined && <small class="help-link-caption">{props.caption}</small>}
    </button>
  );
}

/** Steps given by their keys, read from a table of texts. */
export function keyedSteps<K extends string>(
  strings: Readonly<Record<K, string>>,
  keys: readonly K[],
): HelpStep[] {
  return keys.map((key) => ({ text: strings[key] }));
}
