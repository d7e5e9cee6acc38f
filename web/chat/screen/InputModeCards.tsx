import type { InputMode } from "../input-mode";
import { inputModeTexts } from "./input-mode-texts";

// The two input modes side by side, as the first-start choice and the settings show them.

export interface InputModeCardsProps {
  readonly language: string;
  /** The mode in force; none on the first-start screen, where nothing is chosen yet. */
  readonly current: InputMode | null;
  readonly onChoose: (mode: InputMode) => void;
}

export function InputModeCards({ language, current, onChoose }: InputModeCardsProps) {
  const texts = inputModeTexts(language);
  const cards = [
    {
      mode: "classic" as const,
      name: texts.classicName,
      description: texts.classicDescription,
      example: texts.classicExample,
      tradeoff: `⚠️ ${texts.classicTradeoff}`,
    },
    {
      mode: "strict" as const,
      name: texts.strictName,
      description: texts.strictDescription,
      example: texts.strictExample,
      tradeoff: `🔒 ${texts.strictTradeoff}`,
    },
  ];
  return (
    <div class="input-mode-cards">
      {cards.map((card) => (
        <button
          key={card.mode}
          type="button"
          class={`input-mode-card${card.mode === current ? " selected" : ""}`}
          aria-pressed={card.mode === current}
          onClick={() => {
            onChoose(card.mode);
          }}
        >
          <strong>{card.name}</strong>
          <span>{card.description}</span>
          <code>{card.example}</code>
          <span class="muted small">{card.tradeoff}</span>
        </button>
      ))}
    </div>
  );
}
